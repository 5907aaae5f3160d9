/*
 * Checks rules that no single asset can check alone: that each item's template is of the right
 * kind, that clock windows cannot be skipped, and that clocks fit the hexagonal board. The skills
 * are gone through before the clocks, because the strongest speed-up among them sets how fast a
 * clock's hand may turn. Breaches are reported to the checker, and the checks go on wherever there
 * is still something to look at.
 */
#include "board/BoardCheck.h"

#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/HexLayout.h"
#include "board/items/ItemClock.h"
#include "board/items/ItemUnit.h"
#include "board/skills/Skills.h"
#include "core/assets/AddressableDataHolder.h"
#include "data/Constant.h"
#include "data/campaign/SOBattleData.h"
#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

/// Down to this rate, no window of a clock may be skipped.
constexpr float kSlowestFramesPerSecond = 30;
constexpr float kCellTolerance = 0.02f;  ///< world units

/// The item on its template, which has to be a `Kind`.
template <class Kind>
const Kind* RequireItem(Checker& checker, const SOBaseHexagonItem& data) {
    // The cast gives null for a template of another kind, so callers have to expect a null result
    // after the report.
    const auto* item = dynamic_cast<const Kind*>(&data.itemMono.Prototype());
    checker.Require(item, data.ContentKey() + ": itemMono", fmt::format("is no {}", ClassName<Kind>()));
    return item;
}

/// Returns the greatest boost that one token can give a clock.
float CheckSkills(Checker& checker, const SOPlayerData& player) {
    // Stays 0 when there is no speed-up, and the clocks are then checked at their unboosted pace.
    float boost = 0;
    for (const SOSkillHexa* data : player.skillHexas) {
        const auto* skill = RequireItem<ItemSkill>(checker, *data);
        if (const auto* speedUp = dynamic_cast<const SkillSpeedUp*>(skill)) {
            boost = std::max(boost, speedUp->speedBoost);
        } else if (!dynamic_cast<const SkillLightning*>(skill)) {
            // Only speed-ups and lightning do without a projectile. A template of the wrong kind
            // is null here, fails both casts and is asked for a projectile as well.
            checker.Require(bool(data->projectile), data->ContentKey() + ": projectile", "is needed by this skill");
        }
    }
    return boost;
}

void CheckWindows(Checker& checker, const SOClockItem& data, const ItemClock& clock, float boost) {
    // Degrees per second with one speed-up for each window. A coolDown of 6 gives 60; with 6
    // windows and a boost of 0.5 that becomes 60 * (1 + 3) = 240, before the SpeedUpX2 factor.
    const float fastest = 360 / data.coolDown * (1 + clock.amountTrigger * boost) * Constant::SpeedUpX2;
    // The turn within one frame at the slowest rate: 240 degrees per second make 8.
    const float step = fastest / kSlowestFramesPerSecond;
    // A window counts as triggerRange wide to either side, so a step of 8 needs a range of at
    // least 4.
    checker.Require(step <= 2 * clock.triggerRange, data.itemMono.Asset()->Key() + ": triggerRange",
                    fmt::format("must be at least {:.1f}, or a ring full of speed-ups skips windows", step / 2));
}

/// Ring cell `i` has to lie one cell from the centre, where the hand points in window `i`.
void CheckRing(Checker& checker, const SOClockItem& data, const ItemClock& clock, float pitch) {
    const std::vector<Vec2> cells = clock.CurrentShape().PosNode();
    // Cell 0 is the centre, so window i belongs to cell i + 1. Windows beyond the last cell are
    // not looked at: 4 cells cover windows 0 to 2.
    for (int i = 0; i < clock.amountTrigger && i + 1 < std::ssize(cells); ++i) {
        const Vec2 expected = cells.front() + DirectionOf(90 + clock.TriggerCenter(i)) * pitch;
        // Positions are floating-point sums, so they are compared with a tolerance and not for
        // equality.
        checker.Require(glm::distance(cells[i + 1], expected) < kCellTolerance,
                        fmt::format("{}: shapeRenderers[{}]", data.itemMono.Asset()->Key(), i + 1),
                        "is not the neighbouring cell that the hand points at");
    }
}

void CheckFirstClock(Checker& checker, const SOBattleData& battle, const HexLayout& layout, const ItemClock& clock) {
    // Moves the template from where it stands to the starting cell. With the cell at (3, 2) and
    // the template at (1, 0), the shift is (2, 2), and a part at (1, 1) is tested at (3, 3).
    const Vec2 shift = layout.CenterOf(battle.posInitClock) - clock.GetTransform().Position();
    const auto isOnBoard = [&](Vec2 cell) { return layout.CellAt(cell + shift).has_value(); };
    checker.Require(std::ranges::all_of(clock.CurrentShape().PosNode(), isOnBoard),
                    battle.ContentKey() + ": posInitClock", "leaves a cell of the first clock off the board");
}

}  // namespace

void CheckBoardItems(Checker& checker) {
    const auto* player = AddressableDataHolder::LoadForCheck<SOPlayerData>();
    const auto* battle = AddressableDataHolder::LoadForCheck<SOBattleData>();
    // Everything below reads both, so without either one this is the only report.
    if (!checker.Require(player && battle, "data", "needs the player's and the battle's data in the registry")) return;

    for (const SOUnitPlayerHexa* data : player->unitInfos) RequireItem<ItemUnit>(checker, *data);
    const float boost = CheckSkills(checker, *player);
    const HexLayout layout{battle->gridSize, battle->spaceSlot + battle->spacePerSlot};
    for (const SOClockItem* data : player->clockItems) {
        const auto* clock = RequireItem<ItemClock>(checker, *data);
        // RequireItem has already reported it.
        if (!clock) continue;
        CheckWindows(checker, *data, *clock, boost);
        CheckRing(checker, *data, *clock, layout.pitch);
        // posInitClock is checked against the small clock only.
        if (data == player->GetClockItem(ClockItemType::Small)) CheckFirstClock(checker, *battle, layout, *clock);
    }
}

}  // namespace tuskwatch
