#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration, at namespace scope, whose names content and saved keys can use:
/// `TUSKWATCH_ENUM(TeamId, Player, Enemy);`. A member may be given a plain number (`None = -1`).
#define TUSKWATCH_ENUM(Name, ...)                                       \
    enum class Name { __VA_ARGS__ };                                    \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    static_assert(true)

namespace tuskwatch {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

struct EnumMember {
    std::string_view name;
    int value = 0;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& MembersOf() {
    static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

/// Every value, in declaration order.
template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const EnumMember& member : MembersOf<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    for (const EnumMember& member : MembersOf<E>()) {
        if (member.value == static_cast<int>(value)) return std::string(member.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : MembersOf<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

/// The name of a class without its namespace. The class need only be declared.
template <class T>
constexpr std::string_view ClassName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace tuskwatch
