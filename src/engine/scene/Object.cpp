/*
 * Keeps objects in a tree and works out which of them are shown. An object is active when its own
 * flag is on and its parent is active or, for a root, when it belongs to a scene. `Reconcile`
 * carries out a change in two passes: it updates the flags down the tree, then lets the affected
 * components run their hooks. Creation and destruction go through `Scenes`, which holds the
 * objects.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {

Object::Object(std::string name, Kind kind)
    : _name(std::move(name)), _transform(kind == Kind::Layout ? new LayoutRect(*this) : new Transform(*this)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Transform* parent, Kind kind) {
    Object& object = Scenes::Get().NewObject(std::move(name), kind);
    if (parent) object._layer = parent->GetObject()._layer;
    object.Join(parent, false);
    return object;
}

void Object::Join(Transform* parent, bool worldPositionStays) {
    if (parent) return _transform->SetParent(parent, worldPositionStays);
    // The scene comes first: a root without one counts as inactive, and `Reconcile` would wake
    // nothing.
    Scenes::Assign(*this, &Scenes::Get().Active());
    Reconcile();
}

std::string Object::Path() const {
    return _transform->Parent() ? _transform->Parent()->GetObject().Path() + "/" + _name : _name;
}

LayoutRect& Object::GetRect() const {
    LayoutRect* rect = _transform->AsRect();
    if (!rect) throw std::logic_error(Path() + " has no layout rectangle");
    return *rect;
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Transform* child : _transform->Children()) {
        Object& object = child->GetObject();
        // The first child of that name decides: with two children named `a`, the path `a/b` is
        // sought in the first alone.
        if (object._name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

void Object::SetActive(bool active) {
    if (active && !_active) {
        // An `OnDisable` may show its object again. Components that have lost their routines but have not yet heard of
        // the hiding hear of it first, or they would never be enabled anew.
        for (Component* component : GetComponentsInChildren<Component>()) component->Reconcile();
    }
    _activeSelf = active;
    Reconcile();
}

void Object::KeepAcrossScenes() {
    _transform->SetParent(nullptr);
    Scenes::Assign(*this, &Scenes::Get()._kept);
}

void Object::Destroy() {
    Scenes::Get()._doomedObjects.push_back(this);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Both links are set before `Reconcile`, whose hooks may already use them.
    attached._object = this;
    attached._transform = _transform.get();
    attached.Reconcile();
    return attached;
}

// All flags change before any hook runs, so that a hook sees a consistent tree and may change it again.
void Object::Reconcile() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) component->Reconcile();
}

void Object::PropagateActive(std::vector<Component*>& affected) {
    const Transform* parent = _transform->Parent();
    const bool active = _activeSelf && (parent ? parent->GetObject()._active : _scene != nullptr);
    // An unchanged object ends the walk, because this flag is the one thing its children take from
    // above. A child whose own flag is off thus stays untouched, with its subtree, when its parent
    // is shown.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const Transform* child : _transform->Children()) child->GetObject().PropagateActive(affected);
}

}  // namespace tuskwatch
