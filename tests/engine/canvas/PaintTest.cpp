/*
 * Draws canvas content into an offscreen window at a quarter of the screen's size and judges it by
 * single pixels. `Paint` lays a blue image behind the content and keeps the finished frame in
 * `screen`, which `ColorAt` then reads by canvas point.
 */
#include "CanvasTest.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

class PaintTest : public CanvasTest<GameTest> {
protected:
    static constexpr int kShrink = 4;

    // The window belongs to this class and would be destroyed before the base's runtime, so the
    // runtime has to go first.
    ~PaintTest() override { runtime.reset(); }

    void Paint(const std::string& children) {
        Show(R"("back": {"rect": {"inset": 0}, "components": {"Image": {"color": "#0000ff"}}},)" + children);
        RenderSystem::Get().Attach(window.PixelSize());
        Frames();
        screen = RenderSystem::Get().ReadScreen();
    }

    Color ColorAt(Vec2 canvasPoint) const {
        // Canvas y points up and pixel y down: (190, 690) becomes (730, 390) on the screen and
        // pixel (182, 97).
        const Vec2Int pixel = Vec2Int(kMiddle + canvasPoint * Vec2{1, -1}) / kShrink;
        return screen.Pixel(pixel.x, pixel.y);
    }

    Window window{"test", device.screen / kShrink, Window::Mode::Offscreen};
    Bitmap screen;
};

TEST_F(PaintTest, FillsClipsAndGroupsShowTheRightShare) {
    Paint(R"(
        "dial": {"rect": {"position": [0, 500], "size": [400, 400]},
                 "components": {"Image": {"color": "#ff0000", "fill": "Clockwise", "fillAmount": 0.6}}},
        "bar": {"rect": {"size": [800, 60]},
                "components": {"Image": {"sprite": "ui/panels/white", "fill": "Horizontal", "fillAmount": 0.25}}},
        "window": {"rect": {"position": [0, -500]}, "components": {"RectClip": {}, "CanvasGroup": {"alpha": 0.5}},
                   "children": {"inner": {"rect": {"size": [400, 400]}, "components": {"Canvas": {"sortingOrder": 1},
                                                                                        "Image": {}}}}})");
    // Red measures coverage, as the background has none. The dial fills 216 degrees from the top:
    // (-40, 330) lies at about 193 and is filled, (-170, 330) at 225 is not. The bar starts at
    // -400 and fills 200, so it ends at -200. The clip holds even though `inner` has its own
    // canvas.
    const std::pair<Vec2, float> redAt[] = {{{190, 690}, 1},  {{190, 310}, 1},   {{-40, 330}, 1},
                                            {{-170, 330}, 0}, {{-20, 650}, 0},   {{-220, 0}, 1},
                                            {{-180, 0}, 0},   {{0, -500}, 0.5f}, {{100, -500}, 0}};
    for (const auto& [point, red] : redAt) EXPECT_NEAR(ColorAt(point).r, red, 0.02) << point.x << ", " << point.y;
}

TEST_F(PaintTest, AStrokeIsWhiteInsideItsDarkOutline) {
    Paint(R"("label": {"rect": {}, "components": {"Text": {"text": "l", "size": 600, "font": "fonts/body"}}})");
    std::string bands;
    for (float x = 0; x < 300; x += kShrink) {
        const Color color = ColorAt({x, 0});
        // White also has full blue, so it must be tested before the background.
        const char band = color == kWhite ? 'w' : color == *Color::Parse("#2b1d1a") ? 'o' : color.b == 1 ? 'b' : '~';
        bands += band;
    }
    EXPECT_TRUE(bands.starts_with('w') && bands.ends_with('b')) << bands;
    // The outline is 66 canvas points wide, or 16.5 pixels.
    EXPECT_NEAR(std::ranges::count(bands, 'o'), 0.11 * 600 / kShrink, 1.6) << bands;
    EXPECT_LE(std::ranges::count(bands, '~'), 3) << "the edges are sharp: " << bands;
}

}  // namespace
}  // namespace tuskwatch
