/*
 * Plays battles with taps and drags, reading the board and the shop directly to decide on them.
 * PlayBattle alternates an optional Muster with FightWave until a tap could reach continueBtn.
 * Waits between the steps let an action settle before the state is read again.
 */
#include "lab/Muster.h"

#include "battle/BattleController.h"
#include "board/grid/GridController.h"
#include "board/items/ItemUnit.h"
#include "board/shop/ShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "engine/render/Camera.h"
#include "lab/Driver.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

/// Long enough for the camera to come back, the shop to roll, a token to land or the result to unfold.
constexpr double kSettleSeconds = 2;

// Null counts as no soldier, since the cast hands it back as null.
bool IsSoldier(const BaseItem* item) {
    return dynamic_cast<const ItemUnit*>(item) != nullptr;
}

Vec2 OnScreen(const Component& component) {
    return Camera::Main()->WorldToScreenPoint(component.GetTransform().Position());
}

void PlaceOfferedSoldiers(const Driver& player) {
    const GridController& board = GridController::Instance();
    for (const SlotShopItem* slot : board.GetShopItem().slotShopItems) {
        if (!IsSoldier(slot->Offer()) || !slot->CanBuy()) continue;
        // Searched again for each slot, since the drag before may have filled the cell found last.
        const auto free = std::ranges::find_if(
            board.Cells(), [](const GridNode* cell) { return cell->IsActiveNove() && !cell->IsHaveItem(); });
        if (free == board.Cells().end()) return;
        player.Drag(OnScreen(*slot->Offer()), OnScreen(**free));
        player.Wait(kSettleSeconds);
    }
}

}  // namespace

void Muster(const Driver& player) {
    const GridController& board = GridController::Instance();
    while (true) {
        player.Wait(kSettleSeconds);
        PlaceOfferedSoldiers(player);
        const bool hasSoldier = std::ranges::any_of(board.Cells(), IsSoldier, &GridNode::CurrentBaseItem);
        // With neither a soldier nor a reroll to be had it returns as well, so a caller cannot
        // count on a soldier.
        if (hasSoldier || !board.GetShopItem().CanReroll()) return;
        player.Tap("rerollBtn");
    }
}

void FightWave(const Driver& player) {
    player.Wait(kSettleSeconds);
    player.Tap("fightBtn");
    if (BattleController::StateBattle() != BattleState::Fight) throw LabFailure("The fight did not start.");
    player.Until([] { return BattleController::StateBattle() != BattleState::Fight; }, "the end of the fight");
}

// The button is looked for after a wave, so at least one is started: call this before the result
// shows.
void PlayBattle(const Driver& player, bool musters) {
    do {
        if (musters) Muster(player);
        FightWave(player);
        player.Wait(kSettleSeconds);
    } while (!Sight::Reaches("continueBtn"));
}

}  // namespace tuskwatch
