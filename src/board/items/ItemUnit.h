#pragma once

#include <vector>

#include "board/items/ItemHaveCoolDown.h"

namespace tuskwatch {

class BaseCharacter;
class SOUnitPlayerHexa;

/// A hero's token: it releases soldiers, and more of them with each star that a merge gives it.
class ItemUnit : public ItemHaveCoolDown {
public:
    Ref<SpriteRenderer> iconLock;  ///< shown while a one-at-a-time token's soldier lives
    Ref<Transform> startGr;        ///< the row of stars
    std::vector<Ref<Object>> starts;

    void Init(const SOBaseHexagonItem& soItem) override;

    const SOUnitPlayerHexa& SoUnitPlayerHexa() const;
    /// From 0; it shows one star more.
    int CurrentLevel() const { return _currentLevel; }
    bool IsMaxLevel() const;
    bool CanSpawn() const;
    int SalePrice() const override;

    /// Whether it would take `itemUnit` in a merge.
    bool CanMerge(const ItemUnit& itemUnit) const;
    void LevelUp();
    void SetStar();
    /// Where soldier `index` of a release of `total` appears.
    Vec2 PosSpawn(int total, int index) const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;

protected:
    void OnTriggerLock(GridNode& obj) override;
    bool IsReady() const override { return ItemHaveCoolDown::IsReady() && CanSpawn(); }
    float CurrentSpawnRate() const override;
    void OnEndFight() override;

private:
    bool IsSpecial() const;
    void Release();
    Routine IESpawn(int amount);
    void OnCharacterDead(BaseCharacter& unit);
    void ForgetSoldier();

    BaseCharacter* _playerUnit = nullptr;  ///< the last soldier that it released, while that one lives
    int _currentLevel = 0;
};

}  // namespace tuskwatch
