#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/enemy/UnitEnemy.h"
#include "engine/base/Color.h"

namespace tuskwatch {

class Sprite;

/// The art of one backdrop.
struct ResBackGroup {
    const Sprite* iconMap = nullptr;  ///< the picture on the waiting screen
    const Sprite* mainBattle = nullptr;
    const Sprite* bgWater = nullptr;
    const Sprite* castle = nullptr;
    const Sprite* tray = nullptr;  ///< the board's tray, dug into the backdrop's ground
    Color earth;                   ///< that ground, round the tray and under the palisade
    bool haveVfx = false;
    Template<> vfx;
    Vec2 vfxOffset{0};  ///< the effect's world position

    void Describe(Fields& fields);
};

/// An enemy set, with a map's name and a backdrop.
class SOEnemyUnitInfo : public DataAsset {
public:
    std::vector<UnitEnemy> unitEnemy;
    std::string nameMap;
    ResBackGroup resBackGroup;

    /// By id.
    const std::map<int, const UnitEnemy*>& UnitInfos() const { return _cacheUnitInfos; }
    int GetRandomUnitId() const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;

private:
    std::map<int, const UnitEnemy*> _cacheUnitInfos;
};

}  // namespace tuskwatch
