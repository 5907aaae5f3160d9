#pragma once

#include <vector>

#include "data/items/SOBaseHexagonItem.h"
#include "data/player/UnitPlayerInfo.h"

namespace tuskwatch {

struct RigData;
class Sprite;

/// A hero: the token that the shop sells, the soldier that it releases and its pictures.
/// Two fields bear the name `playerUnitType`: this class's says Normal or Special, and the soldier kind that keys
/// the hero is `unitPlayerInfo.playerUnitType`.
class SOUnitPlayerHexa : public SOBaseHexagonItem {
public:
    UnitPlayerType playerUnitType = UnitPlayerType::Normal;  ///< Normal or Special, not the soldier kind
    UnitPlayerInfo unitPlayerInfo;
    std::vector<const Sprite*> iconOnHexagon;         ///< by evolution tier
    std::vector<float> levelUpSpawnRate;              ///< factor of the spawn rate, by merge level
    bool isOnlyOneSpawn = false;                      ///< a token keeps at most one soldier alive
    std::vector<const Sprite*> iconOnHeroScreen;      ///< by evolution tier
    std::vector<const RigData*> animationDataAssets;  ///< by evolution tier

    int CurrentLevel() const { return unitPlayerInfo.CurrentLevel(); }
    float CurrentHp() const { return unitPlayerInfo.CurrentHp(); }
    float CurrentAtk() const { return unitPlayerInfo.CurrentAtk(); }
    float GetHpNextLevel() const { return unitPlayerInfo.GetHp(CurrentLevel() + 1); }
    float GetAtkNextLevel() const { return unitPlayerInfo.GetAtk(CurrentLevel() + 1); }
    float CostUpgrade() const { return unitPlayerInfo.CostUpgrade(); }
    float CurrentCost() const { return CostUpgrade(); }
    float CostUnlock() const { return static_cast<float>(unitPlayerInfo.baseCostUnlock); }
    bool IsUnlock() const { return unitPlayerInfo.IsUnlock(); }
    void UpgradeLevel() { unitPlayerInfo.UpgradeLevel(); }

    const Sprite* GetIconOnHexagon() const { return unitPlayerInfo.ForTier(iconOnHexagon); }
    const Sprite* CurrentIcon() const { return unitPlayerInfo.ForTier(iconOnHeroScreen); }
    /// The picture after the next evolution.
    const Sprite* CurrentNextIcon() const { return unitPlayerInfo.ForTier(iconOnHeroScreen, 1); }
    const RigData* AnimationDataAsset() const { return unitPlayerInfo.ForTier(animationDataAssets); }

    float SpawnRate(int level) const override { return levelUpSpawnRate.at(level) * spawnRate; }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

protected:
    HexagonItemType Kind() const override { return HexagonItemType::Unit; }
};

}  // namespace tuskwatch
