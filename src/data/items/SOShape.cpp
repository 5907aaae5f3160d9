/*
 * Holds the shared looks of the board and finds them by position: themes by map with wrap-around,
 * frames by rarity, and merge effects by level. Because positions stand for meaning, `Check`
 * verifies order and length, and the lookups then index without searching.
 */
#include "data/items/SOShape.h"

#include "core/utils/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void RarityColor::Describe(Fields& fields) {
    fields.Required("rarityType", rarityType);
    fields("color", color);
    fields("raritySprite", raritySprite);
}

void SpriteDataByTheme::Describe(Fields& fields) {
    fields("themeUnitType", themeUnitType);
    fields("nodeDefault", nodeDefault);
    fields("activeDefault", activeDefault);
    fields("activeMulti", activeMulti);
}

const SpriteDataByTheme& SOShape::GetSpriteDataByTheme(int level) const {
    // With 4 themes, level 5 gives theme 1. An empty list makes `at` throw instead of dividing by
    // zero.
    return spriteDataByThemes.at(level % std::max<size_t>(spriteDataByThemes.size(), 1));
}

const Sprite* SOShape::GetSpriteByRarity(RarityType rarity) const {
    // The entry's own `rarityType` is not looked at here, so a list out of order would return
    // another rarity's frame.
    return rarityColors.at(static_cast<size_t>(rarity)).raritySprite;
}

void SOShape::AddItem() {
    // The copy is needed because a vector may not insert a range of its own elements. Two themes
    // become four, and each call doubles the list again.
    const std::vector<SpriteDataByTheme> copies = spriteDataByThemes;
    spriteDataByThemes.insert(spriteDataByThemes.end(), copies.begin(), copies.end());
    GameUtils::SaveAssets(*this);
}

void SOShape::Describe(Fields& fields) {
    fields("rarityColors", rarityColors);
    fields("spriteDataByThemes", spriteDataByThemes);
    fields("mergeParticleSystems", mergeParticleSystems);
}

void SOShape::Check(Checker& checker) const {
    // `equal` also compares lengths, so a missing, repeated or swapped rarity fails.
    checker.Require(std::ranges::equal(rarityColors, ValuesOf<RarityType>(), {}, &RarityColor::rarityType),
                    "rarityColors", "needs one entry for each rarity, in order");
    checker.Require(!spriteDataByThemes.empty(), "spriteDataByThemes", "is empty");
    // Merges start from levels 0, 1 and 2, so three effects are the least that will do; extra ones
    // are accepted.
    checker.Require(std::ssize(mergeParticleSystems) >= kMaxMergeLevel, "mergeParticleSystems",
                    "needs an effect for each merge");
}

}  // namespace tuskwatch
