/*
 * Fits canvases to their cameras, draws their elements and finds the one under a point. Enabled
 * canvases are kept in a list that the layout phase runs through. Drawing and hit-testing share
 * one walk down the tree, which hands each object the state inherited from above. They differ only
 * in which branches they leave out, so the hit order follows the drawing order.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

struct RunningCanvases {
    RunningCanvases() { Runtime::Current().On(Phase::Layout, Canvas::FitAll); }

    RunList<Canvas> list;
};

/// Visits the elements of one canvas in drawing order, and leaves out the branches whose state is not `wanted`.
template <class Wanted, class Visit>
void Walk(const Object& object, const CanvasState& state, const Wanted& wanted, const Visit& visit) {
    // Leaving here skips everything below too, such as a whole branch faded to alpha 0.
    if (!wanted(state)) return;
    ForEachElement(object, [&](const CanvasElement& element) { visit(element, state); });
    for (const Transform* transform : object.GetTransform().Children()) {
        const Object& child = transform->GetObject();
        // A nested canvas is skipped with its branch, as it draws and hit-tests that itself.
        if (child.IsActive() && !child.GetComponent<Canvas>()) Walk(child, state.Entering(child), wanted, visit);
    }
}

}  // namespace

Camera* Canvas::GetCamera() const {
    if (_camera) return _camera;
    const Canvas* outer = Outer();
    return outer ? outer->GetCamera() : Camera::Seeing(GetObject().Layer());
}

Canvas* Canvas::Outer() const {
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent so that a canvas does not find itself.
    return parent ? parent->GetObject().GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Fit() {
    // An inner canvas only takes over the layer; size, scale and position stay its own.
    if (const Canvas* outer = Outer()) return GetObject().SetLayer(outer->GetObject().Layer());
    if (_space == CanvasSpace::World) return;

    LayoutRect& rect = GetRect();
    const auto* scaler = GetObject().GetComponent<CanvasScaler>();
    const Camera* camera = GetCamera();
    // A 1920 by 1080 screen with a scale factor of 2 gives 960 by 540.
    Vec2 size = Vec2(Runtime::Current().GetDevice().screen) / (scaler ? scaler->ScaleFactor() : 1);
    // It grows to the shape of a texture, so that all that fits the screen fits there too.
    if (camera && camera->TargetTexture())
        size = glm::max(size, {size.y * camera->Aspect(), size.x / camera->Aspect()});
    if (rect.Size() != size) rect.SetSize(size);

    if (!camera) return;
    const Rect view = camera->View();
    // Canvas units to world units: a view 16 wide over a size of 960 gives 1/60. Dividing by the
    // parent's scale cancels what the parent would add.
    const Vec2 scale = view.Size() / size / (rect.Parent() ? rect.Parent()->Scale() : Vec2{1});
    // The position is that of the pivot, so a pivot of 0.5 lands in the middle of the view.
    const Vec2 position = view.min + view.Size() * rect.Pivot();
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
    if (rect.Position() != position) rect.SetPosition(position);
}

void Canvas::FitAll() {
    Runtime::Local<RunningCanvases>().list.ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("space", _space);
    fields.Optional("camera", _camera);
}

void Canvas::Check(Checker& checker) const {
    checker.Require(GetTransform().AsRect() != nullptr, "rect", "is needed by a canvas");
    checker.Require(!_camera || _camera->Sees(GetObject().Layer()), "camera", "does not see the canvas's layer");
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Runtime::Local<RunningCanvases>().list.Add(*this);
    PointerTargets::Get().surfaces.Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Runtime::Local<RunningCanvases>().list.Remove(*this);
    PointerTargets::Get().surfaces.Remove(*this);
}

void Canvas::Draw(DrawList& list) {
    const auto shows = [](const CanvasState& state) { return state.alpha > 0; };
    Walk(GetObject(), CanvasState::Of(GetObject()), shows, [&](const CanvasElement& element, const CanvasState& state) {
        // The clip is set for each element alone, because neighbouring branches can carry
        // different ones.
        if (state.clip) list.PushClip(*state.clip);
        Guarded(&element, [&] { element.Draw(list, state.alpha); });
        if (state.clip) list.PopClip();
    });
}

Object* Canvas::HitAt(const Camera& camera, Vec2 point) const {
    if (!camera.Sees(GetObject().Layer())) return nullptr;
    // Alpha is not asked here, so a fully faded branch can still be hit.
    const auto reaches = [&](const CanvasState& state) {
        return state.takesHits && (!state.clip || state.clip->Contains(point));
    };
    Object* top = nullptr;
    Walk(GetObject(), CanvasState::Of(GetObject()), reaches, [&](const CanvasElement& element, const CanvasState&) {
        // Later elements are drawn over earlier ones, so the last hit wins.
        if (element.IsHit(point)) top = &element.GetObject();
    });
    return top;
}

std::optional<Rect> ScreenRectOf(const Object& object, const Rect& world) {
    const auto* canvas = object.GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : Camera::Seeing(object.Layer());
    if (!camera) return std::nullopt;
    return Rect{camera->WorldToScreenPoint(world.min), camera->WorldToScreenPoint(world.max)};
}

}  // namespace tuskwatch
