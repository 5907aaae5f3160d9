/*
 * Turns a JSON tree into live objects in separate passes. `AddObject` goes down the tree depth
 * first, making each object, reading its placement and attaching its components with their fields
 * still unread. `ReadComponents` fills those fields once the whole tree exists, then runs
 * `OnLoaded`. A failure in any pass discards the tree and passes the error on. The result sleeps
 * outside any scene until `Wake` joins it to a parent or to the active scene.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/scene/Scenes.h"

namespace tuskwatch {
namespace {

/// The `inset` of a `rect`, as the offsets of its two corners.
Rect ReadInset(const Field& field) {
    std::vector<float> sides(4);
    if (field.value.IsNumber()) {
        std::ranges::fill(sides, field.value.AsFloat());
    } else {
        ReadField(field, sides);
    }
    // A list is read into the vector and may change its length, so the count is checked before the
    // sides are indexed.
    if (sides.size() != 4) field.Fail("must be [left, top, right, bottom] or one number");
    // The y axis points up and the far corner is measured inwards: [10, 20, 30, 40] gives a min of
    // (10, 40) and a max of (-30, -20).
    return {{sides[0], sides[3]}, {-sides[2], -sides[1]}};
}

void ReadRect(const Field& field, LayoutRect& rect) {
    Fields fields(field);
    const Value* inset = fields.Take("inset");
    std::optional<Vec2> anchor;
    fields("anchor", anchor);
    // With an inset the anchors default to the parent's full area, otherwise to what the rectangle
    // already has. `anchor` sets both corners at once, and `anchorMin` or `anchorMax`, read later,
    // override it singly.
    Vec2 anchorMin = anchor.value_or(inset ? Vec2{0} : rect.AnchorMin());
    Vec2 anchorMax = anchor.value_or(inset ? Vec2{1} : rect.AnchorMax());
    Vec2 pivot = rect.Pivot();
    Vec2 position = rect.AnchoredPosition();
    Vec2 size = rect.SizeDelta();
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("position", position);
    fields("size", size);
    fields.Finish();

    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    if (inset) {
        // The inset settles place and size by itself, so naming either beside it is an error.
        if (field.value.Find("position") || field.value.Find("size")) field.Fail("has an inset and a position or size");
        const Rect offsets = ReadInset(field.Member("inset", *inset));
        rect.SetOffsets(offsets.min, offsets.max);
    }
}

void ReadPlacement(const Field& field, Fields& fields, Transform& transform) {
    if (const Value* rect = fields.Take("rect")) {
        // `AddObject` chose the layout kind by the presence of this same `rect` key, so the
        // transform is a layout rectangle here.
        ReadRect(field.Member("rect", *rect), *transform.AsRect());
    } else {
        Vec2 position{0};
        fields("position", position);
        transform.SetLocalPosition(position);
    }
    float rotation = 0;
    Vec2 scale{1};
    fields("rotation", rotation);
    fields("scale", scale);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

}  // namespace

Object& TreeBuilder::Build(std::string_view key, const Value& document, std::string name, int layer) {
    TreeBuilder builder;
    try {
        builder.AddObject(Field{document, key}, std::move(name), nullptr, layer);
        builder.ReadComponents();
    } catch (...) {
        // Null when the very first object could not be made; then there is nothing to discard.
        if (builder._root) Discard(*builder._root);
        throw;
    }
    return *builder._root;
}

void TreeBuilder::Wake(Object& root, Transform* parent, bool worldPositionStays, const std::function<void()>& place) {
    // The root is switched off while it joins, so nothing wakes before `place` has run. Its
    // authored state is put back last, and a root authored as hidden stays hidden.
    const bool shown = std::exchange(root._activeSelf, false);
    root.Join(parent, worldPositionStays);
    if (place) place();
    root.SetActive(shown);
}

void TreeBuilder::Discard(Object& root) {
    Scenes::Get().Retire(root);
}

std::string_view TreeBuilder::ClassOf(const Field& component) {
    const Value* named = component.value.Find("class");
    // The entry's key doubles as its class name. An explicit `class` frees the key, so one object
    // can carry two components of the same class.
    return named ? component.Member("class", *named).Text() : component.name;
}

void TreeBuilder::AddObject(Field unbound, std::string name, Object* parent, int layer) {
    const auto kind = unbound.value.Find("rect") ? Object::Kind::Layout : Object::Kind::Plain;
    Object& object = Scenes::Get().NewObject(std::move(name), kind);
    if (parent) {
        object.GetTransform().SetParent(&parent->GetTransform(), false);
    } else {
        _root = &object;
    }
    unbound.object = &object;
    // Adding to the end of a deque leaves references to its elements valid, so `field` survives
    // the recursion below, and the pointers kept in `_components` hold too.
    const Field& field = _fields.emplace_back(unbound);

    Fields fields(field);
    fields.Take("name");  // A root's was read by whoever asked for it; a child is named by its key.
    fields("active", object._activeSelf);
    // `layer` arrives with the parent's value and is passed on to the children: under a parent on
    // layer 3, a child that names none is on 3 as well.
    fields("layer", layer);
    if (layer < 0 || layer > 31) field.Fail("has a layer outside 0 to 31");
    object.SetLayer(layer);
    ReadPlacement(field, fields, object.GetTransform());
    const Value* components = fields.Take("components");
    const Value* children = fields.Take("children");
    fields.Finish();

    if (components) AddComponents(_fields.emplace_back(field.Member("components", *components)));
    if (!children) return;
    const Field& list = _fields.emplace_back(field.Member("children", *children));
    for (const auto& [key, child] : list.Members()) AddObject(list.Member(key, child), key, &object, layer);
}

void TreeBuilder::AddComponents(const Field& components) {
    for (const auto& [key, value] : components.Members()) {
        const Field& field = _fields.emplace_back(components.Member(key, value));
        std::unique_ptr<Entity> made = field.Make(ClassOf(field));
        // Tested while `made` still owns the object, so a failure deletes it. Only then is
        // ownership released to `Attach`.
        if (!dynamic_cast<Component*>(made.get())) field.Fail("is no component");
        Component& component =
            field.object->Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        _components.emplace_back(&component, &field);
    }
}

void TreeBuilder::ReadComponents() {
    for (const auto& [component, field] : _components) {
        Fields fields(*field);
        bool enabled = true;
        // `ClassOf` has already used it; taking it here marks it as read.
        fields.Take("class");
        fields("enabled", enabled);
        component->SetEnabled(enabled);
        component->Describe(fields);
        fields.Finish();
    }
    // A second loop, so that each `OnLoaded` finds the fields of every component in the tree
    // already read.
    for (const auto& entry : _components) entry.second->Attempt([&entry] { entry.first->OnLoaded(); });
}

}  // namespace tuskwatch
