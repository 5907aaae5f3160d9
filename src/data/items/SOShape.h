#pragma once

#include <vector>

#include "core/singleton/ScriptableObjectSingleton.h"
#include "data/items/SOBaseHexagonItem.h"
#include "data/player/PlayerUnitType.h"
#include "engine/base/Color.h"

namespace tuskwatch {

class ParticleSystem;
class Sprite;

struct RarityColor {
    RarityType rarityType = RarityType::Common;
    Color color;
    const Sprite* raritySprite = nullptr;  ///< the frame of a shop slot

    void Describe(Fields& fields);
};

/// The cells of one map theme.
struct SpriteDataByTheme {
    PlayerThemeUnitType themeUnitType = PlayerThemeUnitType::One;
    const Sprite* nodeDefault = nullptr;    ///< a plain cell
    const Sprite* activeDefault = nullptr;  ///< a cell in one clock's ring
    const Sprite* activeMulti = nullptr;    ///< a cell in several rings

    void Describe(Fields& fields);
};

/// The looks that all board shapes share.
class SOShape : public ScriptableObjectSingleton<SOShape> {
public:
    std::vector<RarityColor> rarityColors;  ///< in the order of `RarityType`
    std::vector<SpriteDataByTheme> spriteDataByThemes;
    std::vector<Template<ParticleSystem>> mergeParticleSystems;  ///< by the level before the merge

    /// The themes repeat over the maps.
    const SpriteDataByTheme& GetSpriteDataByTheme(int level) const;
    const Sprite* GetSpriteByRarity(RarityType rarity) const;
    Template<ParticleSystem> MergeParticleSystem(int level) const { return mergeParticleSystems.at(level); }
    /// For authoring: appends a copy of every theme.
    void AddItem();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

}  // namespace tuskwatch
