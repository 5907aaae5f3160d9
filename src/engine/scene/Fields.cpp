/*
 * Reads authored JSON values into C++ fields and gives each failure the path of the value at
 * fault. A `Field` pairs a value with its place in the file, and its parents form the chain from
 * which `Path` builds the message. `Fields` marks the members of one record as they are taken, so
 * that `Finish` can reject the leftovers. References to objects, data and templates are looked up
 * here too, the last two through `Content`, which may load further files in turn.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/Content.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/Types.h"

namespace tuskwatch {
namespace {

/// The nearest object of that name in the tree of `top`, or null.
Object* FindShallowest(const Field& field, Object& top, std::string_view name) {
    // Searches level by level and leaves `top` itself for last. Two matches on one level are an
    // error, but a match further down is hidden by a nearer one and never reported.
    std::vector<Transform*> level = top.GetTransform().Children();
    while (!level.empty()) {
        Object* found = nullptr;
        std::vector<Transform*> next;
        for (Transform* transform : level) {
            // Children are gathered before the name is compared, so that the next level is
            // complete even below objects that do not match.
            next.insert(next.end(), transform->Children().begin(), transform->Children().end());
            if (transform->GetObject().Name() != name) continue;
            if (found) field.Fail(fmt::format("could mean {} or {}", found->Path(), transform->GetObject().Path()));
            found = &transform->GetObject();
        }
        if (found) return found;
        level = std::move(next);
    }
    return top.Name() == name ? &top : nullptr;
}

Object* ParentOf(const Object& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetObject() : nullptr;
}

/// Whether the template's root has a component of that class, told without building the template.
bool RootCarries(const Field& field, const std::string& key, std::string_view className) {
    const Types::Info* wanted = Types::Get().Find(className);
    if (!wanted) field.Fail(fmt::format("asks for {}, a class that was never added to the types", className));
    const Value* members = Content::Get().Document(key).Find("components");
    if (!members) return false;
    const Field components = field.Member(key, *members);
    return std::ranges::any_of(components.Members(), [&](const auto& member) {
        const Field component = components.Member(member.first, member.second);
        // Makes a bare instance of each listed component just to test its class, and drops it at
        // once.
        return wanted->matches(*component.Make(TreeBuilder::ClassOf(component)));
    });
}

template <class Vector>
void ReadPair(const Field& field, Vector& target) {
    // A single number fills both: 3 reads as (3, 3), the same as [3, 3].
    if (field.value.IsNumber()) {
        ReadField(field, target.x);
        target.y = target.x;
        return;
    }
    if (field.List().size() != 2) field.Fail("must be [x, y]");
    ReadField(field.Element(0), target.x);
    ReadField(field.Element(1), target.y);
}

}  // namespace

// The root gives the file, its members follow a colon, and deeper ones a dot or an index:
// "content/data/boar.json: drops[2].count". The parents are read through pointers, so they must
// outlive the field.
std::string Field::Path() const {
    if (!parent) return fmt::format("content/{}.json", name);
    if (index >= 0) return fmt::format("{}[{}]", parent->Path(), index);
    return fmt::format("{}{}{}", parent->Path(), parent->parent ? "." : ": ", name);
}

void Field::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Path(), problem));
}

// Puts this field's path in front of whatever `read` raises. A `ContentError` from another file is
// wrapped as well, so the message shows both the reference and the fault behind it.
void Field::Attempt(const std::function<void()>& read) const {
    try {
        read();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

const std::string& Field::Text() const {
    if (!value.IsText()) Fail("must be a text");
    return value.AsText();
}

const Value::List& Field::List() const {
    if (!value.IsList()) Fail("must be a list");
    return value.AsList();
}

const Value::Members& Field::Members() const {
    if (!value.IsObject()) Fail("must be an object");
    return value.AsObject();
}

std::unique_ptr<Entity> Field::Make(std::string_view className) const {
    const Types::Info* type = Types::Get().Find(className);
    if (!type || !type->make) Fail(fmt::format("there is no class {} to make", className));
    return type->make();
}

// Resolves the first step of the path, then hands the rest to `FindChild`. "../Icon/Glow" goes to
// the parent and asks it for "Icon/Glow".
Object& Field::NamedObject() const {
    if (!object) Fail("only scenes and templates can refer to objects");
    const std::string_view path = Text();
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);

    Object* found = nullptr;
    if (first == ".") {
        found = object;
    } else if (first == "..") {
        found = ParentOf(*object);
    } else {
        // A plain name is sought below the object first, then in the tree of each ancestor in
        // turn, so the closest surrounding tree that has it wins.
        for (Object* top = object; top && !found; top = ParentOf(*top)) found = FindShallowest(*this, *top, first);
    }
    // If the rest of the path is missing here, the lookup fails; it does not go back to try
    // another object with the first name.
    if (found && slash != std::string_view::npos) found = found->FindChild(path.substr(slash + 1));
    if (!found) Fail(fmt::format("there is no object \"{}\"", path));
    return *found;
}

DataAsset& Field::NamedData() const {
    const std::string& key = Text();
    DataAsset* asset = nullptr;
    Attempt([&] { asset = &Content::Get().LoadData(key); });
    return *asset;
}

const TemplateAsset& Field::NamedTemplate(std::string_view rootClass) const {
    const std::string& key = Text();
    const TemplateAsset* asset = nullptr;
    Attempt([&] { asset = &Content::Get().LoadTemplate(key); });
    // Tested only during `CheckAll`, which spares the game the making of components for each
    // reference. `Object` itself is no component, so there is nothing to look for.
    if (Content::Get().IsChecking() && rootClass != ClassName<Object>() && !RootCarries(*this, key, rootClass)) {
        Fail(fmt::format("the root of \"{}\" has no {}", key, rootClass));
    }
    return *asset;
}

// `Members` raises if the record is no object, which lets `Take` and `Finish` use `AsObject`
// without a test of their own.
Fields::Fields(const Field& record) : _record(record), _taken(record.Members().size()) {}

const Value* Fields::Take(std::string_view name) {
    const Value::Members& members = _record.value.AsObject();
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].first != name) continue;
        _taken[i] = true;
        return &members[i].second;
    }
    return nullptr;
}

// Call it after all fields have been read: a member that nobody took, such as a misspelt name, is
// raised as an error, the first one only.
void Fields::Finish() const {
    const Value::Members& members = _record.value.AsObject();
    for (size_t i = 0; i < members.size(); ++i) {
        if (!_taken[i]) _record.Member(members[i].first, members[i].second).Fail("is no field here");
    }
}

// Records the fault and goes on, unlike `Field::Fail`, so one check can report several. The result
// lets the caller skip tests that depend on this one.
bool Checker::Require(bool holds, std::string_view field, std::string_view problem) {
    if (!holds) _faults.push_back(fmt::format("{}{}: {}", _where, field, problem));
    return holds;
}

void ReadField(const Field& field, bool& target) {
    field.Attempt([&] { target = field.value.AsBool(); });
}

void ReadField(const Field& field, int& target) {
    field.Attempt([&] { target = field.value.AsInt(); });
}

void ReadField(const Field& field, float& target) {
    field.Attempt([&] { target = field.value.AsFloat(); });
}

void ReadField(const Field& field, std::string& target) {
    target = field.Text();
}

void ReadField(const Field& field, Vec2& target) {
    ReadPair(field, target);
}

void ReadField(const Field& field, Vec2Int& target) {
    ReadPair(field, target);
}

void ReadField(const Field& field, Color& target) {
    const std::optional<Color> color = Color::Parse(field.Text());
    if (!color) field.Fail("must be a colour, #RRGGBB or #RRGGBBAA");
    // Reached only with a valid colour, so a failed read leaves the target as it was.
    target = *color;
}

}  // namespace tuskwatch
