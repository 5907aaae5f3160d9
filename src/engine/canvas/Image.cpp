/*
 * Draws a sprite or plain colour in a rectangle, and tests hits against the sprite's alpha. Paint
 * first settles the painted rectangle and the filled share, then picks one of three ways: a sector
 * for a part-filled round image, slices for a bordered sprite, or a single quad. The hit test uses
 * the same rectangle and border scale as the drawing, so a change to either must serve both.
 */
#include "engine/canvas/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// Along one axis of a nine-slice `length` long: the place in the sprite that shows at `at`.
float Unsliced(float at, float length, float native, float near, float far, float scale) {
    // With borders of 10, a native length of 40, scale 1 and a length of 100, 5 maps to 5, 95 to
    // 35 and 50 to 20. The last line is reached only strictly between the borders, so its divisor
    // is above 0.
    if (at <= near * scale) return at / scale;
    if (at >= length - far * scale) return native - (length - at) / scale;
    return std::lerp(near, native - far, (at - near * scale) / (length - (near + far) * scale));
}

}  // namespace

void Image::SetNativeSize() {
    if (_sprite) GetRect().SetSize(_sprite->NativeSize());
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields("nativeSize", _nativeSize);
    fields("preserveAspect", _preserveAspect);
    fields("borderScale", _borderScale);
    fields("fill", _fill);
    fields("fillAmount", _fillAmount);
    fields("alphaHitThreshold", _alphaHitThreshold);
}

void Image::OnLoaded() {
    // The setter brings the described value into 0 to 1.
    SetFillAmount(_fillAmount);
    if (_nativeSize && GetTransform().AsRect()) SetNativeSize();
}

Rect Image::PaintedRect() const {
    const LayoutRect& rect = GetRect();
    if (!_preserveAspect || !_sprite) return rect.LocalRect();
    // A 200 by 100 rectangle has room for a 50 by 50 sprite 4 and 2 times; the smaller wins, so it
    // is painted 100 by 100. The pivot then shares out the spare room: at pivot x 0 the picture
    // stays flush left.
    const Vec2 room = rect.Size() / _sprite->NativeSize();
    const Vec2 size = _sprite->NativeSize() * std::min(room.x, room.y);
    return {-size * rect.Pivot(), size * (1.0f - rect.Pivot())};
}

/// All four edges shrink alike, so that round corners stay round.
float Image::FittedBorderScale(Vec2 size) const {
    const SpriteBorder& border = _sprite->Border();
    // Needs a sprite, so callers ask IsSliced first. Borders of 20 and 20 in a width of 30 give
    // 0.75. The tiny floor avoids a division by 0 and leaves an axis without borders so much room
    // that it never decides.
    const Vec2 room = size / glm::max(Vec2{border.left + border.right, border.top + border.bottom}, 1e-6f);
    return std::min({_borderScale, room.x, room.y});
}

void Image::Paint(DrawList& list, Color color) const {
    const Rect rect = PaintedRect();
    const float share = _fill == ImageFill::None ? 1 : _fillAmount;
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || share == 0) return;
    // Comes before the slicing, so a round fill ignores the border until it is full.
    if (share < 1 && _fill != ImageFill::Horizontal) return PaintSector(list, rect, color);
    if (IsSliced()) return PaintSliced(list, rect, share, color);
    // The same share cuts the rectangle and the sprite, so the picture is cropped rather than
    // squeezed.
    const Vec2 shown{share, 1};
    list.AddQuad(_sprite, GetTransform().ToWorld(), {rect.min, rect.min + rect.Size() * shown}, color, &GetMaterial(),
                 {Vec2{0}, shown});
}

/// A part-filled bar is a shorter bar with both of its ends; once those meet, it is cut instead.
void Image::PaintSliced(DrawList& list, const Rect& rect, float share, Color color) const {
    const Affine& toWorld = GetTransform().ToWorld();
    const float scale = FittedBorderScale(rect.Size());
    const float width = rect.Size().x * share;
    const float ends = (_sprite->Border().left + _sprite->Border().right) * scale;
    const auto leftPart = [&](float length) { return Rect{rect.min, {rect.min.x + length, rect.max.y}}; };
    // With ends 40 wide together, a width of 50 is drawn as it is, while a width of 30 is drawn 40
    // wide and clipped to 30.
    const bool cut = share < 1 && width < ends;
    if (cut) list.PushClip(BoxAround(toWorld, leftPart(width)));
    list.AddSliced(*_sprite, toWorld, leftPart(std::max(width, ends)), scale, color, &GetMaterial());
    if (cut) list.PopClip();
}

void Image::PaintSector(DrawList& list, const Rect& rect, Color color) const {
    const auto vertex = [&](Vec2 share) {
        return DrawVertex{GetTransform().ToWorld().Point(rect.min + rect.Size() * share), share, color};
    };
    const auto onEdge = [&](float swept) {
        const Vec2 direction = DirectionOf(_fill == ImageFill::Clockwise ? 90 - swept : 90 + swept);
        // Dividing by the larger component pushes the direction out to the edge of a square: 45
        // degrees lands exactly on a corner. Since this is in shares of the rectangle, the corners
        // stay at 45, 135, 225 and 315 whatever its proportions.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // One triangle up to each corner of the rectangle that the sweep passes.
    const float sweep = 360 * _fillAmount;
    // Half a fill sweeps 180 degrees in three triangles: 0 to 45, 45 to 135 and 135 to 180.
    for (float from = 0, corner = 45; from < sweep; from = corner, corner += 90) {
        const DrawVertex triangle[] = {vertex(Vec2{0.5f}), onEdge(from), onEdge(std::min(corner, sweep))};
        list.AddPolygon(_sprite, triangle, &GetMaterial());
    }
}

bool Image::IsSolidAt(Vec2 point) const {
    // Without a threshold or a sprite the whole rectangle takes hits. The fill amount plays no
    // part here.
    if (_alphaHitThreshold <= 0 || !_sprite) return true;
    const Rect rect = PaintedRect();
    const Vec2 size = rect.Size();
    if (size.x <= 0 || size.y <= 0) return false;
    const Vec2 at = point - rect.min;
    Vec2 share = at / size;
    if (IsSliced()) {
        const SpriteBorder& border = _sprite->Border();
        const Vec2 native = _sprite->NativeSize();
        const float scale = FittedBorderScale(size);
        share = Vec2{Unsliced(at.x, size.x, native.x, border.left, border.right, scale),
                     Unsliced(at.y, size.y, native.y, border.bottom, border.top, scale)} /
                native;
    }
    return _sprite->AlphaAt(share) >= _alphaHitThreshold;
}

}  // namespace tuskwatch
