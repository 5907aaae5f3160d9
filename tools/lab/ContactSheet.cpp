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

}  // namespace

ContactSheet::ContactSheet(Vec2Int cells, const Rect& view)
    : _picture(cells * kCellPixels), _cell(Vec2Int{kCellPixels}) {
    const float halfSide = std::max(view.Size().x, view.Size().y) / 2;
    _camera = &Object::Create("Camera").AddComponent<Camera>();
    _camera->SetTargetTexture(&_cell);
    _camera->SetOrthographicSize(halfSide);
    _camera->GetTransform().SetPosition(view.Center());

    _caption = &Object::Create("Caption", &_camera->GetTransform()).AddComponent<WorldText>();
    _caption->SetSortingLayer(SortingLayer::UI);
    _caption->GetTransform().SetLocalPosition({0, 0.88f * halfSide});
    _caption->GetTransform().SetLocalScale(halfSide / kCaptionView);
}

void ContactSheet::Capture(Vec2Int cell, std::string caption) {
    _caption->SetText(std::move(caption));
    _camera->SetClearColor(kGrounds[(cell.x + cell.y) % 2]);
    _camera->Render();
    _picture.Paste(_cell.ReadPixels(), cell * kCellPixels);
}

}  // namespace tuskwatch
