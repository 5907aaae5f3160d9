#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/render/Material.h"

namespace tuskwatch {

/// Something that a canvas draws in a layout rectangle. A subclass that overrides `Describe` calls this class's too.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Its own instance.
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    /// Takes over the values.
    void SetMaterial(const Material& material) { _material.CopyFrom(material); }
    /// Whether the pointer lands on it, however faded it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, float alpha) const final;
    bool IsHit(Vec2 worldPoint) const final;

protected:
    /// Draws it in `color`: its own, faded by the canvas groups.
    virtual void Paint(DrawList& list, Color color) const = 0;
    /// Whether a point of its rectangle, in its own frame, takes a hit.
    virtual bool IsSolidAt(Vec2) const { return true; }

private:
    Color _color;
    Material _material;
    Vec2 _hitMargin{0};
    bool _raycastTarget = true;
};

}  // namespace tuskwatch
