#pragma once

#include <map>
#include <vector>

#include "core/singleton/ScriptableObjectSingleton.h"
#include "data/items/SOClockItem.h"
#include "data/items/SOSkillHexa.h"
#include "data/player/SOUnitPlayerHexa.h"

namespace tuskwatch {

class BaseCastle;

/// The player's side of the game: starting gold, the castle, heroes, clocks and skills.
class SOPlayerData : public ScriptableObjectSingleton<SOPlayerData> {
public:
    int baseBeginGold = 0;
    std::vector<Template<BaseCastle>> playerBaseCastles;  ///< for even maps and for odd ones
    BaseStat baseHealthCastle;
    const SOPlayerScaleConfig* scaleConfig = nullptr;
    int levelPerUpgrade = 0;  ///< hero levels in an evolution tier
    std::vector<SOUnitPlayerHexa*> unitInfos;
    std::vector<SOClockItem*> clockItems;  ///< the shop sells the first
    std::vector<SOSkillHexa*> skillHexas;
    int baseBeginGoldTutorial = 0;

    int GetGoldBegin() const;
    Template<BaseCastle> PlayerBaseCastle(int level) const { return playerBaseCastles.at(level % 2); }
    const std::map<PlayerUnitType, SOUnitPlayerHexa*>& UnitInfos() const { return _cacheUnitInfos; }
    /// The attack of all Normal heroes, locked or not: what skill damage is based on.
    float TotalDmgNormal() const;
    /// The first of its kind, or null.
    SOClockItem* GetClockItem(ClockItemType type) const;
    SOSkillHexa* GetClockItem(SkillType type) const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;

private:
    std::map<PlayerUnitType, SOUnitPlayerHexa*> _cacheUnitInfos;
};

}  // namespace tuskwatch
