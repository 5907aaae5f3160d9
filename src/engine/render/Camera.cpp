/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * `OnEnable` and `OnDisable` maintain that list, which the static lookups read. Nothing about the
 * view is cached: each conversion works through `View()`, which is rebuilt from the transform,
 * size and aspect, so a moved camera or a new target counts at once.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr int kLayerCount = 32;

std::vector<Camera*>& RunningCameras() {
    return Runtime::Local<std::vector<Camera*>, Camera>();
}

bool IsLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

}  // namespace

Camera* Camera::Main() {
    // If several enabled cameras are marked, the one enabled first wins.
    const auto found = std::ranges::find_if(RunningCameras(), &Camera::_main);
    return found == RunningCameras().end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = RunningCameras();
    // The sort is stable, so cameras of equal depth stay in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Camera* Camera::Seeing(int layer) {
    Camera* last = nullptr;
    for (Camera* camera : RunningCameras()) {
        // `>=` lets the later of two equal depths win, which agrees with the last place in
        // `All()`.
        if (camera->Sees(layer) && (!last || camera->_depth >= last->_depth)) last = camera;
    }
    return last;
}

Vec2 Camera::PixelSize() const {
    return _target ? _target->Size() : Runtime::Current().GetDevice().screen;
}

float Camera::Aspect() const {
    return _aspect.value_or(PixelSize().x / PixelSize().y);
}

Rect Camera::View() const {
    const Vec2 center = GetTransform().Position();
    // An orthographic size of 5 at aspect 2 gives a half of (10, 5), a view 20 wide and 10 high.
    const Vec2 half = Vec2{Aspect(), 1} * _orthographicSize;
    return {center - half, center + half};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    const Rect view = View();
    return view.min + viewport * view.Size();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToViewportPoint(world) * PixelSize();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return ViewportToWorldPoint(screen / PixelSize());
}

void Camera::Render() {
    RenderSystem::Get().Render(*this);
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", _orthographicSize);
    fields("depth", _depth);
    fields("main", _main);
    fields("layers", _layers);
    fields("clearColor", _clearColor);
}

void Camera::Check(Checker& check) const {
    check.Require(_orthographicSize > 0, "orthographicSize", "must be above 0");
    check.Require(std::ranges::all_of(_layers, IsLayer), "layers", "must be from 0 to 31");
}

void Camera::OnLoaded() {
    // With no authored layers the mask stays as it is, since clearing it would make the camera see
    // nothing.
    if (_layers.empty()) return;
    _layerMask = 0;
    for (const int layer : _layers) {
        // Shifting a 32-bit value by 32 or more is undefined, so numbers out of range are skipped
        // here as well as reported by `Check`. Layers 0 and 3 give the mask 9.
        if (IsLayer(layer)) _layerMask |= 1u << layer;
    }
}

void Camera::OnEnable() {
    RunningCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunningCameras(), this);
}

}  // namespace tuskwatch
