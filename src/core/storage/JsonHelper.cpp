/*
 * Carries the named members of a record to or from a JSON object. Whether a source value was given
 * decides the direction, so one `Serialize` serves both, and each overload only picks the getter
 * for its type.
 */
#include "core/storage/JsonHelper.h"

#include <stdexcept>

namespace tuskwatch {

namespace {

// Only reading uses `get`, the `Value` getter that matches the type of `member`.
template <class T, class Get>
void Exchange(const Value* source, Value& written, std::string_view name, T& member, Get get) {
    if (!source) {
        written[name] = Value(member);
    } else if (const Value* stored = source->Find(name)) {
        member = (stored->*get)();
    }
}

}  // namespace

RecordFields::RecordFields(const Value* source) : _source(source) {
    // Null passes, as it stands for writing.
    if (source && !source->IsObject()) throw std::invalid_argument("a record must be an object");
}

void RecordFields::operator()(std::string_view name, bool& member) {
    Exchange(_source, _written, name, member, &Value::AsBool);
}

void RecordFields::operator()(std::string_view name, int& member) {
    Exchange(_source, _written, name, member, &Value::AsInt);
}

void RecordFields::operator()(std::string_view name, float& member) {
    Exchange(_source, _written, name, member, &Value::AsFloat);
}

void RecordFields::operator()(std::string_view name, std::string& member) {
    Exchange(_source, _written, name, member, &Value::AsText);
}

Value::List JsonHelper::ParseItems(std::string_view json) {
    const Value wrapper = Value::Parse(json);
    if (!wrapper.IsObject()) throw std::invalid_argument("a list must be wrapped in an object");
    // An object without "Items" counts as an empty list, so `{}` gives no records while a bare
    // `[]` raises.
    const Value* items = wrapper.Find("Items");
    return items ? items->AsList() : Value::List{};
}

}  // namespace tuskwatch
