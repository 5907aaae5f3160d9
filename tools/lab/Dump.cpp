#include "lab/Dump.h"

#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "battle/unit/BaseCharacter.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

Value Pixels(std::initializer_list<float> numbers) {
    Value::List list;
    for (const float number : numbers) list.emplace_back(std::round(number));
    return Value(std::move(list));
}

Value RectValue(const Rect& rect) {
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

Value Characters() {
    Value::List characters;
    for (const BaseCharacter* character : BattleController::Characters()) {
        const Vec2 at =
            Sight::Flipped(CameraController::MainCamera().WorldToScreenPoint(character->GetTransform().Position()));
        characters.emplace_back(Value::Members{{"name", character->GetObject().Name()},
                                               {"team", NameOf(character->Team())},
                                               {"hp", character->Stat(CharacterStatType::Hp)},
                                               {"at", Pixels({at.x, at.y})}});
    }
    return Value(std::move(characters));
}

void DumpBattle(Value& dump) {
    // The start-up scene has no battle, and looking must not make one.
    const BattleController* battle = BattleController::Existing();
    const BattleStatus status = BattleStatus::Current();
    dump["state"] = NameOf(status.state);
    dump["map"] = status.map;
    dump["mission"] = battle ? battle->CurrentMissionPlaying() : 0;
    dump["wave"] = status.wave;
    dump["characters"] = battle ? Characters() : Value(Value::List{});
}

}  // namespace

Value Dump() {
    Value dump;
    DumpBattle(dump);
    dump["texts"] = Texts();
    dump["buttons"] = Buttons();
    return dump;
}

}  // namespace tuskwatch
