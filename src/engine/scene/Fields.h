#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Names.h"
#include "engine/base/Value.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

/// One authored value and where it stands, for `ReadField` to turn into C++.
struct Field {
    const Value& value;
    std::string_view name;          ///< of a member; the file, or the path in it, at the top
    const Field* parent = nullptr;  ///< null at the top
    Object* object = nullptr;       ///< where the search for a named object begins
    int index = -1;                 ///< of a list's element

    Field Member(std::string_view key, const Value& member) const { return {member, key, this, object}; }
    Field Element(size_t i) const { return {value.AsList()[i], {}, this, object, static_cast<int>(i)}; }
    std::string Path() const;
    /// Raises `ContentError`.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs `read`; what it raises comes back as a `ContentError` that names this field.
    void Attempt(const std::function<void()>& read) const;

    const std::string& Text() const;
    const Value::List& List() const;
    const Value::Members& Members() const;
    /// A new component or data asset of the class named.
    std::unique_ptr<Entity> Make(std::string_view className) const;
    /// The object that the text names. "." is `object` itself and ".." its parent. Any other first name is sought
    /// among `object`'s descendants, shallowest first, then in the same way from each ancestor in turn.
    /// Further names, after "/", are children.
    Object& NamedObject() const;
    DataAsset& NamedData() const;
    const TemplateAsset& NamedTemplate(std::string_view rootClass) const;
};

/// What a `Describe` is handed: call it once for each authored field. A member that nobody names is an error.
///
///     void MudZone::Describe(Fields& fields) {
///         fields("radius", radius);          // a value keeps its default when the content is silent
///         fields("shadow", shadow);          // a reference or an asset must be given...
///         fields.Optional("glow", glow);     // ...unless it is optional
///     }
///
/// Fields can be numbers, texts, named enumerations, `Vec2`, `Color`, `Ref<T>`, `Template<T>`, pointers to data assets
/// and to assets with a static `Load(key)`, records with a `Describe` of their own, lists and optionals of these,
/// and any type for which there is a `ReadField`.
class Fields {
public:
    explicit Fields(const Field& record);

    template <class T>
    void operator()(std::string_view name, T& target);
    template <class T>
    void Optional(std::string_view name, T& target);
    /// A value that must be given.
    template <class T>
    void Required(std::string_view name, T& target);

    /// The member, now counted as known; null when the content is silent.
    const Value* Take(std::string_view name);
    /// Fails on the first member that was never named.
    void Finish() const;

private:
    const Field& _record;
    std::vector<bool> _taken;
};

/// What a `Check` is handed.
class Checker {
public:
    Checker(std::string where, std::vector<std::string>& faults) : _where(std::move(where)), _faults(faults) {}
    /// Records a fault in `field` unless the rule holds, and returns whether it holds.
    bool Require(bool holds, std::string_view field, std::string_view problem);

private:
    std::string _where;
    std::vector<std::string>& _faults;
};

void ReadField(const Field& field, bool& target);
void ReadField(const Field& field, int& target);
void ReadField(const Field& field, float& target);
void ReadField(const Field& field, std::string& target);
/// `[x, y]`, or one number for both.
void ReadField(const Field& field, Vec2& target);
void ReadField(const Field& field, Vec2Int& target);
/// `"#RRGGBB"` or `"#RRGGBBAA"`.
void ReadField(const Field& field, Color& target);

template <NamedEnum E>
void ReadField(const Field& field, E& target) {
    const std::optional<E> value = ParseEnum<E>(field.Text());
    if (!value) field.Fail("\"" + field.Text() + "\" is none of " + std::string(EnumDeclaration(E{})));
    target = *value;
}

template <class T>
requires requires(T& record, Fields& fields) {
    record.Describe(fields);
}
void ReadField(const Field& field, T& record) {
    Fields fields(field);
    record.Describe(fields);
    fields.Finish();
}

template <class T>
void ReadField(const Field& field, Ref<T>& target) {
    Object& object = field.NamedObject();
    if constexpr (std::is_same_v<T, Object>) {
        target = &object;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        target = dynamic_cast<T*>(&object.GetTransform());
    } else {
        target = object.GetComponent<T>();
    }
    if (!target) field.Fail("\"" + field.Text() + "\" has no " + std::string(ClassName<T>()));
}

template <class T>
void ReadField(const Field& field, Template<T>& target) {
    target = &field.NamedTemplate(ClassName<T>());
}

template <class T>
void ReadField(const Field& field, T*& target) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        target = dynamic_cast<T*>(&field.NamedData());
        if (!target) field.Fail("\"" + field.Text() + "\" is no " + std::string(ClassName<T>()));
    } else {
        field.Attempt([&] { target = &T::Load(field.Text()); });
    }
}

template <class T>
void ReadField(const Field& field, std::optional<T>& target) {
    ReadField(field, target.emplace());
}

template <class T>
void ReadField(const Field& field, std::vector<T>& target) {
    target = std::vector<T>(field.List().size());
    for (size_t i = 0; i < target.size(); ++i) ReadField(field.Element(i), target[i]);
}

/// Kinds of field that have no sensible default.
template <class T>
inline constexpr bool kIsReference = std::is_pointer_v<T>;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;
template <class T>
inline constexpr bool kIsReference<Template<T>> = true;

template <class T>
void Fields::operator()(std::string_view name, T& target) {
    if constexpr (kIsReference<T>) {
        Required(name, target);
    } else {
        Optional(name, target);
    }
}

template <class T>
void Fields::Optional(std::string_view name, T& target) {
    if (const Value* member = Take(name)) ReadField(_record.Member(name, *member), target);
}

template <class T>
void Fields::Required(std::string_view name, T& target) {
    const Value* member = Take(name);
    if (!member) _record.Member(name, _record.value).Fail("is missing");
    ReadField(_record.Member(name, *member), target);
}

}  // namespace tuskwatch
