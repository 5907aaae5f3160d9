/*
 * Keeps a list of transforms for each destination type, in the order they registered, so that
 * other code can find a target by type alone. The first is the one registered longest ago, the
 * last the newest.
 */
#include "ui/anchors/DestinationPoint.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

DestinationPoint::Registry& DestinationPoint::DestinationPoints() {
    return Runtime::Local<Registry>();
}

Transform* DestinationPoint::GetFirstDestination(DestinationType type) {
    // The test comes first because `front()` is undefined on an empty list.
    return HasDestination(type) ? DestinationPoints()[type].front().Get() : nullptr;
}

Transform* DestinationPoint::GetLastDestination(DestinationType type) {
    return HasDestination(type) ? DestinationPoints()[type].back().Get() : nullptr;
}

void DestinationPoint::Init(DestinationType type) {
    // Must run before the type changes: `Unregister` looks in the list of the current type, and
    // the old entry would otherwise stay there.
    Unregister();
    _pointType = type;
    if (IsRunning()) Register();
}

void DestinationPoint::Describe(Fields& fields) {
    fields("pointType", _pointType);
}

void DestinationPoint::Register() {
    DestinationPoints()[_pointType].emplace_back(&GetTransform());
}

void DestinationPoint::Unregister() {
    // Does nothing if the transform is not listed.
    std::erase(DestinationPoints()[_pointType], &GetTransform());
}

}  // namespace tuskwatch
