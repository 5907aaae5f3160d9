#pragma once

#include "engine/base/Math.h"
#include "engine/base/Value.h"

namespace tuskwatch {

/// A member that an entry of an atlas's index must have.
inline const Value& IndexMember(const Value& entry, std::string_view name) {
    const Value* member = entry.Find(name);
    if (!member) throw std::invalid_argument(std::string(name) + " is missing");
    return *member;
}

/// Two numbers of such a member, from position `first`.
inline Vec2 IndexPair(const Value& entry, std::string_view name, size_t first = 0) {
    const Value::List& numbers = IndexMember(entry, name).AsList();
    return {numbers.at(first).AsFloat(), numbers.at(first + 1).AsFloat()};
}

}  // namespace tuskwatch
