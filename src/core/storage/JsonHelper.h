#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace tuskwatch {

/// What a saved record's `Serialize` is handed. Naming each member once serves both writing and reading:
///
///     void Serialize(RecordFields& fields) { fields("questId", questId); }
///
/// A member that the JSON lacks keeps its default; one of the wrong kind raises `std::invalid_argument`.
class RecordFields {
public:
    template <class T>
    static Value Write(T record) {
        RecordFields fields(nullptr);
        record.Serialize(fields);
        return std::move(fields._written);
    }

    template <class T>
    static T Read(const Value& json) {
        T record;
        RecordFields fields(&json);
        record.Serialize(fields);
        return record;
    }

    void operator()(std::string_view name, bool& member);
    void operator()(std::string_view name, int& member);
    void operator()(std::string_view name, float& member);
    void operator()(std::string_view name, std::string& member);

private:
    explicit RecordFields(const Value* source);

    const Value* _source;  ///< null while writing
    Value _written{Value::Members{}};
};

/// Saved records as JSON text. Malformed text raises `std::invalid_argument`.
namespace JsonHelper {

template <class T>
std::string RecordToJson(const T& record) {
    return RecordFields::Write(record).ToText();
}

template <class T>
T RecordFromJson(std::string_view json) {
    return RecordFields::Read<T>(Value::Parse(json));
}

/// `{"Items":[...]}`
template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    Value::List items;
    for (const T& record : array) items.push_back(RecordFields::Write(record));
    Value wrapper;
    wrapper["Items"] = Value(std::move(items));
    return wrapper.ToText(prettyPrint);
}

/// The elements of `{"Items":[...]}`.
Value::List ParseItems(std::string_view json);

/// Nothing for the empty text.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
    if (json.empty()) return std::nullopt;
    std::vector<T> records;
    for (const Value& item : ParseItems(json)) records.push_back(RecordFields::Read<T>(item));
    return records;
}

}  // namespace JsonHelper

}  // namespace tuskwatch
