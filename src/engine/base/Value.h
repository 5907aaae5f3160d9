#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tuskwatch {

/// A piece of JSON. Objects keep their members in the order they were written.
/// Reading one as the wrong kind raises `std::invalid_argument`.
class Value {
public:
    using List = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool flag) : _data(flag) {}
    Value(double number) : _data(number) {}
    Value(int number) : _data(static_cast<double>(number)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(const char* text) : _data(std::string(text)) {}
    explicit Value(List list) : _data(std::move(list)) {}
    explicit Value(Members members) : _data(std::move(members)) {}

    /// Raises `std::invalid_argument` on malformed or absurdly deep text, or a member named twice. Allows comments.
    static Value Parse(std::string_view text);
    std::string ToText(bool pretty = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool IsBool() const { return std::holds_alternative<bool>(_data); }
    bool IsNumber() const { return std::holds_alternative<double>(_data); }
    bool IsText() const { return std::holds_alternative<std::string>(_data); }
    bool IsList() const { return std::holds_alternative<List>(_data); }
    bool IsObject() const { return std::holds_alternative<Members>(_data); }

    bool AsBool() const;
    double AsNumber() const;
    /// Raises when the number is beyond a float's range.
    float AsFloat() const;
    int AsInt() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Members& AsObject() const;

    /// The member of that name; null when there is none or this is no object.
    const Value* Find(std::string_view name) const;
    /// The member of that name, appended first if need be. A null value becomes an object.
    Value& operator[](std::string_view name);
    void Erase(std::string_view name);

private:
    std::variant<std::monostate, bool, double, std::string, List, Members> _data;
};

}  // namespace tuskwatch
