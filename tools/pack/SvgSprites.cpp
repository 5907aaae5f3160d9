/*
 * Turns the text of one SVG into premultiplied bitmaps, each with its rectangle, pivot, border and
 * scale. The XML is parsed with libxml2, the sprite elements are picked out, and each is cut
 * either to a given rectangle or to the pixels it really draws. To paint, the document gets a new
 * view box, is written out as text and loaded afresh by librsvg, which draws through Cairo.
 * Helpers report faults by throwing; RasteriseSvg turns those into lines, so one bad sprite does
 * not cost the others.
 */
#include "SvgSprites.h"

#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

namespace tuskwatch {
namespace {

constexpr float kDefaultUnitsPerWorldUnit = 112.5f;
constexpr int kLargestSprite = 2040;
/// Measured bounds take no notice of clipping, so they may be far larger than the sprite.
constexpr int kLargestSearch = 8192;
/// Nor do they of what a filter adds, in units.
constexpr float kFilterReach = 64;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;
using XmlDocument = Owned<xmlDoc, xmlFreeDoc>;
using SvgHandle = Owned<RsvgHandle, g_object_unref>;

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes ownership of a string that libxml2 allocated, so it must not be null and the caller must
// not use it again.
std::string TakeText(xmlChar* text) {
    std::string copy(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return copy;
}

void ThrowIfSet(GError* error) {
    if (!error) return;
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
    xmlChar* text = xmlGetProp(node, Xml(name));
    return text ? std::optional(TakeText(text)) : std::nullopt;
}

// Reads exactly Count numbers, parted by spaces or commas. A missing attribute gives nullopt, but
// a malformed one throws: for one number, "5px" reads 5 and then finds "px" left over.
template <size_t Count>
std::optional<std::array<float, Count>> Numbers(const xmlNode* node, const char* name) {
    std::optional<std::string> text = Attribute(node, name);
    if (!text) return std::nullopt;
    std::ranges::replace(*text, ',', ' ');
    std::istringstream words(*text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) words >> number;
    if (std::string rest; !words || words >> rest) {
        throw std::runtime_error(fmt::format("{} must hold {} number{}", name, Count, Count == 1 ? "" : "s"));
    }
    return numbers;
}

// Reads x, y, width and height and turns them into two corners: "10 20 30 40" becomes (10, 20) to
// (40, 60).
std::optional<Rect> RectAttribute(const xmlNode* node, const char* name) {
    const auto numbers = Numbers<4>(node, name);
    if (!numbers) return std::nullopt;
    const auto [x, y, width, height] = *numbers;
    if (width <= 0 || height <= 0) throw std::runtime_error(fmt::format("{} is empty", name));
    return Rect{{x, y}, {x + width, y + height}};
}

/// From the element, or else from the nearest one round it that has it.
float InheritedFactor(const xmlNode* node, const char* name, float fallback) {
    // The root's parent is the document, which is no element, so the climb ends there with the
    // fallback.
    if (node->type != XML_ELEMENT_NODE) return fallback;
    const auto number = Numbers<1>(node, name);
    if (!number) return InheritedFactor(node->parent, name, fallback);
    if ((*number)[0] <= 0) throw std::runtime_error(fmt::format("{} must be above 0", name));
    return (*number)[0];
}

bool IsSprite(const xmlNode* node) {
    if (node->type != XML_ELEMENT_NODE) return false;
    // The padding lets one search match whole words only: "big sprite" counts, "sprites" does not.
    return (' ' + Attribute(node, "class").value_or("") + ' ').find(" sprite ") != std::string::npos;
}

bool Holds(const xmlNode* node, const char* element) {
    if (node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, Xml(element))) return true;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (Holds(child, element)) return true;
    }
    return false;
}

/// The pixels that are not wholly transparent, from the first to one past the last.
std::pair<Vec2Int, Vec2Int> InkOf(const Bitmap& bitmap) {
    Vec2Int first = bitmap.size;
    Vec2Int end{0};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y)[3] == 0) continue;
            first = glm::min(first, Vec2Int{x, y});
            end = glm::max(end, Vec2Int{x + 1, y + 1});
        }
    }
    return {first, end};
}

void RequireAtMost(Vec2 pixels, int limit) {
    if (pixels.x <= limit && pixels.y <= limit) return;
    throw std::runtime_error(fmt::format("is {} x {} pixels, and {} on a side is the most: lower its data-scale",
                                         pixels.x, pixels.y, kLargestSprite));
}

/// A parsed SVG, from which sprites are cut. Faults raise `std::runtime_error`.
class SvgFile {
public:
    explicit SvgFile(const std::string& svg) {
        // Without a recovery option, malformed XML yields no document. The options keep the parser
        // off the network and from printing, while the last error stays readable for the message
        // below.
        constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
        _document.reset(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr, kOptions));
        if (!_document) throw std::runtime_error(fmt::format("malformed XML on line {}", xmlGetLastError()->line));
        _root = xmlDocGetRootElement(_document.get());
        const std::optional<Rect> viewBox = RectAttribute(_root, "viewBox");
        if (!viewBox) throw std::runtime_error("has no viewBox");
        _viewBox = *viewBox;
        // The margin is in units and applies to the whole file: one filter anywhere widens the
        // search for each sprite cut to ink.
        _inkReach = Holds(_root, "filter") ? kFilterReach : 2;
        xmlUnsetProp(_root, Xml("width"));
        xmlUnsetProp(_root, Xml("height"));
        // Sizes are rounded to whole pixels, so a view's proportions may differ slightly from its
        // bitmap's. With "none" the view is stretched to fill the bitmap instead of being centred
        // with gaps.
        xmlSetProp(_root, Xml("preserveAspectRatio"), Xml("none"));
        _whole = Open(_viewBox);
    }

    /// The sprites of a sheet, or the root alone.
    std::vector<const xmlNode*> SpriteNodes() const {
        std::vector<const xmlNode*> nodes;
        for (const xmlNode* child = _root->children; child; child = child->next) {
            if (IsSprite(child)) nodes.push_back(child);
        }
        if (nodes.empty()) nodes.push_back(_root);
        return nodes;
    }

    bool IsRoot(const xmlNode* node) const { return node == _root; }

    SvgSprite Cut(const xmlNode* node, const std::string& id) {
        if (Holds(node, "text")) throw std::runtime_error("holds <text>: the game writes all words itself");
        SvgSprite sprite;
        sprite.wholeFile = IsRoot(node);
        sprite.unitsPerWorldUnit = InheritedFactor(node, "data-ppu", kDefaultUnitsPerWorldUnit);
        const float scale = InheritedFactor(node, "data-scale", 1);
        const std::string selector = sprite.wholeFile ? "" : "#" + id;

        // A whole file is cut to its view box, so a data-rect on the root has no effect. A
        // rectangle 100.3 units wide at scale 0.5 gives 50 pixels, yet keeps its width of 100.3.
        if (const std::optional<Rect> rect = sprite.wholeFile ? _viewBox : RectAttribute(node, "data-rect")) {
            const Vec2 pixels = glm::max(glm::round(rect->Size() * scale), 1.0f);
            RequireAtMost(pixels, kLargestSprite);
            sprite.rect = *rect;
            sprite.pixels = Paint(selector, *rect, pixels);
        } else {
            CutToInk(sprite, selector, scale);
        }

        const auto pivot = Numbers<2>(node, "data-pivot");
        // The pivot is in the root's units, not relative to the rectangle. The default needs the
        // rectangle, so this must follow the cut.
        sprite.pivot = pivot ? Vec2{(*pivot)[0], (*pivot)[1]} : sprite.rect.Center();
        sprite.border = Numbers<4>(node, "data-border").value_or(sprite.border);
        const auto [left, top, right, bottom] = sprite.border;
        // The small allowance keeps float rounding from rejecting borders that fill the rectangle
        // exactly.
        const Vec2 room = sprite.rect.Size() + 0.01f;
        if (std::ranges::min(sprite.border) < 0 || left + right > room.x || top + bottom > room.y) {
            throw std::runtime_error("data-border does not fit its rectangle");
        }
        return sprite;
    }

private:
    // Finds a sprite's rectangle in two steps: librsvg's measured bounds, widened by the margin,
    // say where to paint, and the painted pixels then say where the ink ends.
    void CutToInk(SvgSprite& sprite, const std::string& selector, float scale) {
        const RsvgRectangle viewport{0, 0, _viewBox.Size().x, _viewBox.Size().y};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(_whole.get(), selector.c_str(), &viewport, &ink, nullptr, &error);
        ThrowIfSet(error);

        // The viewport is as large as the view box but starts at 0, so the view box's corner is
        // added to get back to the root's units.
        const Vec2 corner = _viewBox.min + Vec2(ink.x, ink.y);
        // Rounding outwards in pixels keeps the search on the pixel grid: a corner at 15 with a
        // margin of 2 and a scale of 1.5 gives 19.5, hence 19.
        const Vec2 from = glm::floor((corner - _inkReach) * scale);
        const Vec2 to = glm::ceil((corner + Vec2(ink.width, ink.height) + _inkReach) * scale);
        RequireAtMost(to - from, kLargestSearch);
        const Bitmap search = Paint(selector, {from / scale, to / scale}, to - from);

        const auto [first, end] = InkOf(search);
        if (end.x == 0) throw std::runtime_error("draws nothing");
        RequireAtMost(end - first, kLargestSprite);
        sprite.cutToInk = true;
        // With from at 20, first at 3 and a scale of 2, the left edge lies at 11.5 units.
        sprite.rect = {(from + Vec2(first)) / scale, (from + Vec2(end)) / scale};
        sprite.pixels = search.Cropped(first, end - first);
    }

    /// The renderer draws translucent groups through buffers the size of the view box, so each cut gets its own.
    SvgHandle Open(const Rect& view) {
        const std::string box = fmt::format("{} {} {} {}", view.min.x, view.min.y, view.Size().x, view.Size().y);
        xmlSetProp(_root, Xml("viewBox"), Xml(box.c_str()));
        xmlChar* dumped = nullptr;
        int length = 0;
        xmlDocDumpMemory(_document.get(), &dumped, &length);
        const std::string text = TakeText(dumped);
        GError* error = nullptr;
        SvgHandle handle(rsvg_handle_new_from_data(Xml(text.c_str()), text.size(), &error));
        ThrowIfSet(error);
        return handle;
    }

    Bitmap Paint(const std::string& selector, const Rect& view, Vec2Int pixels) {
        Bitmap bitmap(pixels);
        // Cairo draws straight into the bitmap's bytes, which must outlive the surface's use of
        // them. An empty selector draws the whole document.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            bitmap.bytes.data(), CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4));
        const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
        GError* error = nullptr;
        rsvg_handle_render_layer(Open(view).get(), painter.get(), selector.empty() ? nullptr : selector.c_str(),
                                 &viewport, &error);
        ThrowIfSet(error);
        // Finishing completes any pending drawing and lets go of the bytes before they are changed
        // below.
        cairo_surface_finish(surface.get());
        // Cairo's words lie in memory as blue, green, red, alpha.
        for (size_t i = 0; i < bitmap.bytes.size(); i += 4) std::swap(bitmap.bytes[i], bitmap.bytes[i + 2]);
        return bitmap;
    }

    XmlDocument _document;
    xmlNode* _root = nullptr;
    SvgHandle _whole;
    Rect _viewBox;
    float _inkReach = 0;
};

}  // namespace

std::vector<SvgSprite> RasteriseSvg(const std::string& key, const std::string& svg, std::vector<std::string>& faults) {
    // Initialising a local static runs once even when several threads arrive together, so the
    // parser is set up before any of them uses it.
    [[maybe_unused]] static const bool parserReady = (xmlInitParser(), true);
    std::vector<SvgSprite> sprites;
    try {
        SvgFile file(svg);
        std::set<std::string> ids;
        for (const xmlNode* node : file.SpriteNodes()) {
            const std::string id = Attribute(node, "id").value_or("");
            const std::string spriteKey = file.IsRoot(node) ? key : key + "/" + id;
            try {
                // Of two sprites with the same id, the first is kept and the second becomes a
                // fault.
                if (!file.IsRoot(node) && (id.empty() || !ids.insert(id).second)) {
                    throw std::runtime_error("needs an id of its own");
                }
                sprites.push_back(file.Cut(node, id));
                sprites.back().key = spriteKey;
            } catch (const std::runtime_error& error) {
                faults.push_back(fmt::format("art/{}.svg: sprite \"{}\": {}", key, spriteKey, error.what()));
            }
        }
    } catch (const std::runtime_error& error) {
        faults.push_back(fmt::format("art/{}.svg: {}", key, error.what()));
    }
    return sprites;
}

}  // namespace tuskwatch
