#pragma once

#include <map>
#include <vector>

#include "engine/base/Names.h"
#include "engine/scene/Object.h"

namespace tuskwatch {

/// The things on screen that the tutorial points at and items fly to.
TUSKWATCH_ENUM(DestinationType, ItemBow, RerollBtn, FightBtn, ItemDoubleShot, ItemBow2, ItemMeteor, HeroBtn,
               FirstUpgradeBtn, UnitRange, None = 1000);

/// Makes its object an anchor that can be found by name for as long as it is shown.
class DestinationPoint : public Component {
public:
    /// Each list is in the order its anchors were shown.
    using Registry = std::map<DestinationType, std::vector<Ref<Transform>>>;

    static Registry& DestinationPoints();
    static bool HasDestination(DestinationType type) { return !DestinationPoints()[type].empty(); }
    /// Null when there is none.
    static Transform* GetFirstDestination(DestinationType type);
    static Transform* GetLastDestination(DestinationType type);

    DestinationType PointType() const { return _pointType; }
    /// Gives it another name.
    void Init(DestinationType type);

    void Describe(Fields& fields) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

private:
    void Register();
    void Unregister();

    DestinationType _pointType = DestinationType::None;
};

}  // namespace tuskwatch
