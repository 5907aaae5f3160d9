/*
 * Collects what a player could see or touch into one Value, section by section. Positions are
 * flipped to count from the top left and rounded to whole pixels, by the same few helpers for all
 * sections. The battle and the grid are looked up with Existing, and what is absent shows up as an
 * empty value or list, so the top-level keys stay the same in any scene.
 */
#include "lab/Dump.h"

#include "battle/BaseCastle.h"
#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "battle/unit/BaseCharacter.h"
#include "board/grid/GridController.h"
#include "board/items/ItemUnit.h"
#include "board/shop/ShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "data/items/SOBaseHexagonItem.h"
#include "data/model/PlayerModel.h"
#include "engine/render/Camera.h"
#include "lab/Follow.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

Value Pixels(std::initializer_list<float> numbers) {
    Value::List list;
    for (const float number : numbers) list.emplace_back(std::round(number));
    return Value(std::move(list));
}

Value RectValue(const Rect& rect) {
    // The screen counts upwards, so the top left corner is min.x with max.y. On a screen 1000
    // high, a rectangle from (10, 200) to (110, 250) is reported as 10, 750, 100, 50: corner, then
    // width and height.
    const Vec2 corner = Sight::Flipped({rect.min.x, rect.max.y});
    return Pixels({corner.x, corner.y, rect.Size().x, rect.Size().y});
}

Value Texts() {
    Value::List texts;
    for (const auto& [text, rect] : ShownTexts()) {
        texts.emplace_back(Value::Members{{"text", text}, {"rect", RectValue(rect)}});
    }
    return Value(std::move(texts));
}

Value Buttons() {
    Value::List buttons;
    for (const Sight::ReachableButton& button : Sight::Buttons()) {
        buttons.emplace_back(Value::Members{{"name", button.name}, {"rect", RectValue(button.rect)}});
    }
    return Value(std::move(buttons));
}

Value OnScreen(const Component& inWorld) {
    // Goes through the main camera, so the same object gets another position once the camera has
    // moved. It is the point of the transform, not the middle of what is drawn.
    const Vec2 point =
        Sight::Flipped(CameraController::MainCamera().WorldToScreenPoint(inWorld.GetTransform().Position()));
    return Pixels({point.x, point.y});
}

Value Characters() {
    Value::List characters;
    for (const BaseCharacter* character : BattleController::Characters()) {
        characters.emplace_back(Value::Members{{"name", character->GetObject().Name()},
                                               {"team", NameOf(character->Team())},
                                               {"hp", character->Stat(CharacterStatType::Hp)},
                                               {"at", OnScreen(*character)}});
    }
    return Value(std::move(characters));
}

void DumpBattle(Value& dump) {
    // The start-up scene has no battle, and looking must not make one.
    const BattleController* battle = BattleController::Existing();
    // State, map and wave come from here and are reported even without a battle. Mission is then
    // 0, the castle an empty value and the characters an empty list.
    const BattleStatus status = BattleStatus::Current();
    dump["state"] = NameOf(status.state);
    dump["map"] = status.map;
    dump["mission"] = battle ? battle->CurrentMissionPlaying() : 0;
    dump["wave"] = status.wave;
    // There may be a battle without a castle, so both are checked before the health is read.
    const BaseCastle* castle = battle ? battle->CurrentCastle() : nullptr;
    dump["castle"] = castle ? Value(castle->HealthStat().currentValue) : Value();
    dump["characters"] = battle ? Characters() : Value(Value::List{});
}

Value Currencies() {
    Value::Members amounts;
    for (const auto& [type, amount] : PlayerModel::PlayerCurrencies()) {
        amounts.emplace_back(NameOf(type), amount.Value());
    }
    return Value(std::move(amounts));
}

Value ShopOffers() {
    Value::List offers;
    const GridController* grid = GridController::Existing();
    if (!grid) return Value(std::move(offers));
    for (const SlotShopItem* slot : grid->GetShopItem().slotShopItems) {
        const BaseItem* offer = slot->Offer();
        // Slots with nothing on offer, or with an offer that is not running, are left out. A place
        // in this list is therefore not the number of a slot; `at` tells where the offer is.
        if (!offer || !offer->IsRunning()) continue;
        offers.emplace_back(
            Value::Members{{"name", offer->Data().itemName}, {"cost", offer->Cost()}, {"at", OnScreen(*offer)}});
    }
    return Value(std::move(offers));
}

Value Cells() {
    Value::List cells;
    const GridController* grid = GridController::Existing();
    // Without a grid the loop runs over no nodes, and the list stays empty.
    for (const GridNode* node : grid ? grid->Cells() : GridNodes{}) {
        const BaseItem* item = node->CurrentBaseItem();
        Value& cell = cells.emplace_back();
        cell["cell"] = Value(Value::List{node->NodeIndex().x, node->NodeIndex().y});
        cell["at"] = OnScreen(*node);
        cell["active"] = node->IsActiveNove();
        // Free cells are listed too, with an empty item, unlike the shop slots above.
        cell["item"] = item ? Value(item->Data().itemName) : Value();
        // Levels count from zero, so level 0 is reported as 1 star. Other items and free cells get
        // no "stars" key; the cast gives null for a null item.
        if (const auto* unit = dynamic_cast<const ItemUnit*>(item)) cell["stars"] = unit->CurrentLevel() + 1;
    }
    return Value(std::move(cells));
}

Value ScreenPixels(Vec2 point) {
    const Vec2 flipped = Sight::Flipped(point);
    return Pixels({flipped.x, flipped.y});
}

Value HintValue() {
    const std::optional<Hint> hint = ShownHint();
    if (!hint) return {};
    Value value;
    value["at"] = ScreenPixels(hint->at);
    // Present only when the hand shows a drag. A reader tells a tap from a drag by whether "to" is
    // there, as FollowHint does with the hint itself.
    if (hint->to) value["to"] = ScreenPixels(*hint->to);
    return value;
}

}  // namespace

Value Dump() {
    Value dump;
    DumpBattle(dump);
    dump["currencies"] = Currencies();
    dump["texts"] = Texts();
    dump["buttons"] = Buttons();
    dump["offers"] = ShopOffers();
    dump["cells"] = Cells();
    dump["hint"] = HintValue();
    return dump;
}

}  // namespace tuskwatch
