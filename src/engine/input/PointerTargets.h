#pragma once

#include "engine/render/Sorting.h"
#include "engine/scene/RunList.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

class Camera;
class PointerArea;

/// Something drawn in one piece whose parts can be hit: a canvas.
class IPointerSurface {
public:
    virtual ~IPointerSurface() = default;
    virtual SortKey HitOrder() const = 0;
    /// Its topmost part under the world point, as that camera shows it; null when there is none.
    virtual Object* HitAt(const Camera& camera, Vec2 point) const = 0;
};

struct PointerHit {
    Object* object = nullptr;
    Camera* camera = nullptr;
};

/// All that the pointer can land on now.
class PointerTargets {
public:
    static PointerTargets& Get() { return Runtime::Local<PointerTargets>(); }

    /// The object on top at a screen point, whether or not anything handles its events.
    PointerHit HitAt(Vec2 point);

    RunList<IPointerSurface> surfaces;
    RunList<PointerArea> areas;

private:
    Object* TopmostAt(const Camera& camera, Vec2 worldPoint);
};

}  // namespace tuskwatch
