#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sorting.h"

namespace tuskwatch {

class DrawList;

/// A component that cameras draw while it runs.
/// A subclass that overrides `Describe`, `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Sortable {
public:
    /// Its own instance.
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    /// Takes over the values.
    void SetMaterial(const Material& material) { _material.CopyFrom(material); }

    SortKey GetSortKey() const { return SortingGroup::KeyOf(*this); }
    /// A world box round all that it draws; a camera skips it when the box is out of view. None: it is never skipped.
    virtual std::optional<Rect> Bounds() const { return std::nullopt; }
    virtual void Draw(DrawList& list) = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Material _material;
};

/// The upright box round a rectangle of the frame.
inline Rect BoxAround(const Affine& frame, const Rect& rect) {
    const Vec2 center = frame.Point(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 reach = glm::abs(frame.x * half.x) + glm::abs(frame.y * half.y);
    return {center - reach, center + reach};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace tuskwatch
