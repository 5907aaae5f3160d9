/*
 * Renders the world into small square textures and reads the pixels back. Framing compares them
 * with the background to find where something is drawn, over as many calls of TakeIn as wanted,
 * and View then gives a rectangle that fits a ContactSheet. The sheet renders one cell at a time
 * with its own camera and pastes the result into the large picture. Neither class runs frames, so
 * the caller moves the world on between calls.
 */
#include "lab/ContactSheet.h"

#include "engine/canvas/WorldText.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace tuskwatch {

namespace {

constexpr int kCellPixels = 250;
/// Neighbouring cells differ a little, so that their edges show.
constexpr Color kGrounds[] = {{0.47f, 0.58f, 0.42f}, {0.44f, 0.55f, 0.40f}};
/// The caption is laid out for a view of this half-height, in world units.
constexpr float kCaptionView = 3;
// Compared with the change summed over red, green and blue: 0.005 in each makes 0.015 and passes
// for background, 0.02 in each makes 0.06 and counts as drawn.
constexpr float kFaintestInk = 0.03f;
constexpr float kMarginShare = 0.08f;

Camera& CameraOver(const Rect& view, RenderTexture& target) {
    Camera& camera = Object::Create("Camera").AddComponent<Camera>();
    camera.SetTargetTexture(&target);
    camera.SetClearColor(kGrounds[0]);
    // The size is half the height of the view. Taking the longer side fits the whole rectangle
    // into the square texture: a view of 4 by 10 gets size 5 and shows 10 by 10.
    camera.SetOrthographicSize(std::max(view.Size().x, view.Size().y) / 2);
    camera.GetTransform().SetPosition(view.Center());
    return camera;
}

}  // namespace

// The camera is given a pointer to `_picture`, so the texture has to be declared, and thereby
// built, before it.
Framing::Framing(const Rect& stage) : _picture(Vec2Int{kCellPixels}), _camera(&CameraOver(stage, _picture)) {}

void Framing::TakeIn() {
    _camera->Render();
    const Bitmap pixels = _picture.ReadPixels();
    for (int y = 0; y < kCellPixels; ++y) {
        for (int x = 0; x < kCellPixels; ++x) {
            // Must be the colour that CameraOver clears with, or the empty background itself would
            // count as drawn.
            const Color change = pixels.Pixel(x, y) - kGrounds[0];
            if (std::abs(change.r) + std::abs(change.g) + std::abs(change.b) < kFaintestInk) continue;
            // Takes the middle of the pixel. Bitmap rows count from the top and the viewport from
            // the bottom, so row 0 maps to 249.5 / 250.
            const Vec2 point =
                _camera->ViewportToWorldPoint(Vec2(x + 0.5f, kCellPixels - y - 0.5f) / Vec2(pixels.size));
            const Rect before = _seen.value_or(Rect{point, point});
            _seen = Rect{glm::min(before.min, point), glm::max(before.max, point)};
        }
    }
}

Rect Framing::View() const {
    if (!_seen) return _camera->View();
    // Adds 8 percent of the seen size on each side, plus one pixel in world units. The pixel makes
    // up for measuring between pixel centres and keeps a single seen dot from giving an empty
    // view. With 2 by 5 seen in a view of 10 by 10, the margin is 0.2 by 0.44.
    const Vec2 margin = _seen->Size() * kMarginShare + _camera->View().Size() / static_cast<float>(kCellPixels);
    return {_seen->min - margin, _seen->max + margin};
}

ContactSheet::ContactSheet(Vec2Int cells, const Rect& view)
    : _picture(cells * kCellPixels), _cell(Vec2Int{kCellPixels}), _camera(&CameraOver(view, _cell)) {
    const float halfSide = _camera->OrthographicSize();
    // Hangs from the camera and scales with its view, so captions look alike on sheets of any
    // view: a half-side of 6 gives scale 2.
    _caption = &Object::Create("Caption", &_camera->GetTransform()).AddComponent<WorldText>();
    _caption->SetSortingLayer(SortingLayer::UI);
    _caption->GetTransform().SetLocalPosition({0, 0.88f * halfSide});
    _caption->GetTransform().SetLocalScale(halfSide / kCaptionView);
}

void ContactSheet::Capture(Vec2Int cell, std::string caption) {
    _caption->SetText(std::move(caption));
    // Alternates like a chessboard: cell (0, 0) gets the first ground, (1, 0) and (0, 1) the
    // second. The colour and the caption must be set before the render that shows them.
    _camera->SetClearColor(kGrounds[(cell.x + cell.y) % 2]);
    _camera->Render();
    _picture.Paste(_cell.ReadPixels(), cell * kCellPixels);
}

}  // namespace tuskwatch
