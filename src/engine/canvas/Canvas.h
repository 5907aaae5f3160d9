#pragma once

#include "engine/input/PointerTargets.h"
#include "engine/render/Renderer.h"

namespace tuskwatch {

class Camera;

TUSKWATCH_ENUM(CanvasSpace, Screen, World);

/// Draws the graphics on and below its object, parents first, and finds the one under the pointer.
/// In screen space its rectangle is kept over its camera's view. A canvas inside another keeps its own rectangle and
/// only takes its part of the tree to another place in the sorting order.
class Canvas final : public Renderer, public IPointerSurface {
public:
    Canvas() { SetSortingLayer(SortingLayer::UI); }

    /// The authored camera, else that of the canvas round it, else the last one that sees its object.
    Camera* GetCamera() const;
    /// Brings it in line with its camera and scaler now, as happens when it wakes and before every drawing.
    void Fit();
    static void FitAll();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    SortKey HitOrder() const override { return GetSortKey(); }
    Object* HitAt(const Camera& camera, Vec2 point) const override;

private:
    Canvas* Outer() const;

    CanvasSpace _space = CanvasSpace::Screen;
    Ref<Camera> _camera;
};

/// Where a world box on `object` shows, in screen pixels: through the camera of its canvas, or else the last one that
/// sees it. None when there is no such camera.
std::optional<Rect> ScreenRectOf(const Object& object, const Rect& world);

}  // namespace tuskwatch
