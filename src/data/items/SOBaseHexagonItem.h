#pragma once

#include <string>

#include "data/AudioClipType.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class BaseItem;

TUSKWATCH_ENUM(HexagonItemType, ClockRouter, Unit, Skill);
TUSKWATCH_ENUM(RarityType, Common, Rare, Epic, Legendary);

/// A merge level counts from 0; a token at this one merges no further.
inline constexpr int kMaxMergeLevel = 3;

/// Base of everything that the shop sells and the board holds.
class SOBaseHexagonItem : public DataAsset {
public:
    int idItem = 0;
    HexagonItemType hexagonItemType = HexagonItemType::ClockRouter;  ///< follows from the class
    RarityType rarityType = RarityType::Common;
    AudioClipType audioClipType = AudioClipType::None;  ///< played when a token starts its cooldown
    std::string itemName;
    float coolDown = 0;   ///< seconds: a clock's full turn, or a token's rest after acting
    float spawnRate = 0;  ///< gauge added each time that a clock fires the token
    Template<BaseItem> itemMono;
    int cost = 0;  ///< gold

    /// At a merge level.
    virtual float SpawnRate(int /*level*/) const { return spawnRate; }
    /// The caption of `coolDown`.
    std::string GetLabelName() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

protected:
    virtual HexagonItemType Kind() const = 0;
};

}  // namespace tuskwatch
