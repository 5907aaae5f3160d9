#include "lab/Dump.h"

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

}  // namespace

Value Dump() {
    Value dump;
    dump["texts"] = Texts();
    dump["buttons"] = Buttons();
    return dump;
}

}  // namespace tuskwatch
