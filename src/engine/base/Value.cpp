/*
 * Converts between JSON text and the `Value` tree, with nlohmann's ordered JSON as the step
 * between. Parsing checks depth and repeated names while the text is read, then copies the result
 * over recursively. Writing goes the opposite way and picks the shortest fitting form for each
 * number. The typed readers all go through one check, whose message names the kind that was
 * expected.
 */
#include "engine/base/Value.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tuskwatch {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion of `FromJson` for parsed text.
constexpr int kDeepest = 100;

template <class T, class Data>
auto& Expect(Data& data, const char* kind) {
    auto* held = std::get_if<T>(&data);
    if (!held) throw std::invalid_argument(fmt::format("must be {}", kind));
    return *held;
}

Value FromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Every number becomes a double, so whole numbers beyond 2^53 may lose their last digits.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const Json& element : json) list.push_back(FromJson(element));
        return Value(std::move(list));
    }
    if (json.is_object()) {
        Value::Members members;
        for (const auto& member : json.items()) members.emplace_back(member.key(), FromJson(member.value()));
        return Value(std::move(members));
    }
    return {};
}

/// Whole numbers are written without a fraction, and a float with no more digits than it has.
Json NumberToJson(double number) {
    // Below 1e15 a double holds whole numbers exactly and the cast cannot overflow: 3.0 is written
    // as 3.
    if (std::abs(number) < 1e15 && number == std::trunc(number)) return static_cast<int64_t>(number);
    // The range is tested before the cast, which is undefined for a finite double beyond a float's
    // range. Numbers that are no exact float keep their double digits.
    if (std::abs(number) > std::numeric_limits<float>::max() || static_cast<float>(number) != number) return number;
    // 0.1f held as a double would print as 0.10000000149011612; formatting it as a float gives
    // 0.1, which is parsed back into the double that prints so.
    return Json::parse(fmt::format("{}", static_cast<float>(number)));
}

Json ToJson(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return NumberToJson(value.AsNumber());
    if (value.IsText()) return value.AsText();
    Json json;
    if (value.IsList()) {
        json = Json::array();
        for (const Value& element : value.AsList()) json.push_back(ToJson(element));
    } else if (value.IsObject()) {
        json = Json::object();
        for (const auto& [name, member] : value.AsObject()) json[name] = ToJson(member);
    }
    return json;
}

}  // namespace

Value Value::Parse(std::string_view text) {
    // One list of names for each object still open, the innermost last, so the same name may
    // appear in different objects.
    std::vector<std::vector<std::string>> namesByObject;
    const auto inspect = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > kDeepest) throw std::invalid_argument("is nested too deeply");
        if (event == Json::parse_event_t::object_start) namesByObject.emplace_back();
        if (event == Json::parse_event_t::object_end) namesByObject.pop_back();
        if (event == Json::parse_event_t::key) {
            std::vector<std::string>& names = namesByObject.back();
            const auto& name = parsed.get_ref<const std::string&>();
            // These exceptions are not the library's own, so they pass the catch below with their
            // message unchanged.
            if (std::ranges::count(names, name)) throw std::invalid_argument(fmt::format("names \"{}\" twice", name));
            names.push_back(name);
        }
        return true;
    };
    try {
        return FromJson(Json::parse(text, inspect, true, true));
    } catch (const Json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

std::string Value::ToText(bool pretty) const {
    // Invalid UTF-8 is replaced rather than raising, and an indent of -1 puts everything on one
    // line.
    return ToJson(*this).dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

bool Value::AsBool() const {
    return Expect<bool>(_data, "true or false");
}

double Value::AsNumber() const {
    return Expect<double>(_data, "a number");
}

float Value::AsFloat() const {
    // From here on a double would round to an infinite float.
    constexpr double kFloatLimit = 0x1.ffffffp+127;
    const double number = AsNumber();
    if (std::abs(number) >= kFloatLimit) throw std::invalid_argument("must be a number that a float can hold");
    return static_cast<float>(number);
}

int Value::AsInt() const {
    const double number = AsNumber();
    // The range is tested as a double, before the cast, and NaN fails both comparisons.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits || number != std::trunc(number)) throw std::invalid_argument("must be a whole number");
    return static_cast<int>(number);
}

const std::string& Value::AsText() const {
    return Expect<std::string>(_data, "a text");
}

const Value::List& Value::AsList() const {
    return Expect<List>(_data, "a list");
}

const Value::Members& Value::AsObject() const {
    return Expect<Members>(_data, "an object");
}

const Value* Value::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, member] : AsObject()) {
        if (key == name) return &member;
    }
    return nullptr;
}

Value& Value::operator[](std::string_view name) {
    if (IsNull()) _data = Members{};
    Members& members = Expect<Members>(_data, "an object");
    for (auto& [key, member] : members) {
        if (key == name) return member;
    }
    // Appending may move the other members, so references from earlier calls can become invalid.
    return members.emplace_back(name, Value{}).second;
}

void Value::Erase(std::string_view name) {
    if (IsObject())
        std::erase_if(std::get<Members>(_data), [name](const auto& member) { return member.first == name; });
}

}  // namespace tuskwatch
