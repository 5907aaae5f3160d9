/*
 * Loads and unloads scenes, holds the objects and drives the components' `Start`, `Update` and
 * `LateUpdate`. Hooks can change the tree in the midst of an operation, so loops here work on
 * copies or look again after each step. Destruction has two stages: `Retire` runs `OnDestroy` on
 * components that have woken and moves things out of their lists into `_remains`, and
 * `DestroyMarked` frees them later, so that pointers held by running code stay valid until then.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Content.h"
#include "engine/scene/TreeBuilder.h"

namespace tuskwatch {

Scenes::Scenes() : _active(_scenes.emplace_back(std::make_unique<Scene>("")).get()) {
    Runtime& runtime = Runtime::Current();
    const auto runHook = [this](RunList<Component>& components, void (Component::*hook)()) {
        components.ForEach([this, hook](Component& component) {
            StartIfNew(component);
            // `Start` may have stopped the component, so its state is looked at after that call.
            if (component._running) Guarded(&component, [&] { (component.*hook)(); });
        });
    };
    runtime.On(Phase::Start, [this] { StartNew(); });
    runtime.On(Phase::Update, [=, this] { runHook(_updating, &Component::Update); });
    runtime.On(Phase::LateUpdate, [=, this] { runHook(_lateUpdating, &Component::LateUpdate); });
    runtime.On(Phase::Destroy, [this] { DestroyMarked(); });
}

Scenes::~Scenes() = default;

std::string Scenes::KeyOf(std::string_view name) {
    return "scenes/" + std::string(name);
}

Scene& Scenes::Load(std::string_view name, SceneMode mode) {
    const std::string key = KeyOf(name);
    // Built before anything is unloaded: if this raises, the present scenes are untouched.
    Object& frame = TreeBuilder::Build(key, Content::Get().Document(key), std::string(name));

    if (mode == SceneMode::Single) {
        // Counted beforehand, because `Unload` puts a nameless scene in place of the last one and
        // the list does not run empty. With two scenes, two turns leave that nameless one, which
        // the next line drops unless a hook has put an object in it.
        for (size_t count = _scenes.size(); count > 0; --count) Unload(*_scenes.front());
        if (_active->Name().empty() && _active->Roots().empty()) _scenes.clear();
    }
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::string(name)));
    if (mode == SceneMode::Single) _active = &scene;

    // Every root is in place before the first of them wakes.
    std::vector<Component*> waking;
    for (Transform* child : std::vector(frame.GetTransform().Children())) {
        child->SetParent(nullptr, false);
        Assign(child->GetObject(), &scene);
        // A root needs its scene before this, or it would count as inactive.
        child->GetObject().PropagateActive(waking);
    }
    Retire(frame);
    for (Component* component : waking) component->Reconcile();
    return scene;
}

void Scenes::Unload(Scene& scene) {
    Empty(scene);
    scene.EndLife();
    // Sought after `Empty`, as the hooks run there may have changed the list.
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    _remains.push_back(std::move(*place));
    _scenes.erase(place);
    if (_scenes.empty()) _scenes.push_back(std::make_unique<Scene>(""));
    if (_active == &scene) _active = _scenes.front().get();
}

void Scenes::Empty(Scene& scene) {
    // All are disabled before any is destroyed, so that an `OnDisable` still finds its neighbours.
    for (Object* root : std::vector(scene._roots)) root->SetActive(false);
    while (!scene._roots.empty()) DestroyNow(*scene._roots.front());
}

Scene* Scenes::Find(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

std::vector<Object*> Scenes::Roots() const {
    std::vector<Object*> roots = _kept._roots;
    // Kept roots come first; `DestroyAll` works from the back, so they go last.
    for (const auto& scene : _scenes) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    return roots;
}

Object& Scenes::NewObject(std::string name, Object::Kind kind) {
    std::unique_ptr<Object> object(new Object(std::move(name), kind));
    const Object* key = object.get();
    return *(_objects[key] = std::move(object));
}

void Scenes::Assign(Object& root, Scene* scene) {
    if (root._scene) std::erase(root._scene->_roots, &root);
    root._scene = scene;
    if (scene) scene->_roots.push_back(&root);
}

void Scenes::OnRunning(Component& component) {
    // A component stopped and restarted before its first `Start` is listed twice; `StartIfNew`
    // ignores the second entry.
    if (!component._started) _unstarted.push_back(&component);
    if (component._updates) _updating.Add(component);
    if (component._lateUpdates) _lateUpdating.Add(component);
}

void Scenes::OnStopped(Component& component) {
    if (component._updates) _updating.Remove(component);
    if (component._lateUpdates) _lateUpdating.Remove(component);
}

void Scenes::StartNew() {
    // By index: a `Start` may enable more components, and they start in this pass too.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        if (Component* component = _unstarted[i]) StartIfNew(*component);
    }
    _unstarted.clear();
}

void Scenes::StartIfNew(Component& component) {
    if (component._started || !component._running) return;
    // Set before the call, so that a `Start` that hides and shows its own object does not run
    // again.
    component._started = true;
    Guarded(&component, [&] { component.Start(); });
}

void Scenes::DestroyMarked() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Emptied by the exchange, the lists collect what an `OnDestroy` marks meanwhile, and the
        // outer loop comes round for it.
        for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) Retire(*component);
        }
    }
    _remains.clear();
}

void Scenes::DestroyNow(Object& object) {
    // The tree below is disabled too before the first `OnDestroy` runs.
    object.SetActive(false);
    Retire(object);
}

void Scenes::Retire(Component& component) {
    // From here on `GetComponent` passes it over, even during its own `OnDestroy`.
    component._doomed = true;
    if (component._awake) Guarded(&component, [&] { component.OnDestroy(); });
    component.EndLife();
    auto& siblings = component._object->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _remains.push_back(std::move(*place));
    siblings.erase(place);
}

void Scenes::Retire(Object& object) {
    Transform& transform = object.GetTransform();
    while (!object._components.empty()) Retire(*object._components.front());
    while (!transform.Children().empty()) Retire(transform.Children().front()->GetObject());
    transform.Detach();
    transform.EndLife();
    Assign(object, nullptr);
    object.EndLife();
    _remains.push_back(std::move(_objects.extract(&object).mapped()));
}

void Scenes::DestroyAll() {
    // Roots of scenes and kept roots go first. What then remains in `_objects` belongs to no
    // scene, such as a prototype, and is retired from its root down. The last call handles marks
    // made by the hooks and frees the remains.
    for (Object* root : Roots()) root->SetActive(false);
    while (!Roots().empty()) DestroyNow(*Roots().back());
    while (!_objects.empty()) Retire(_objects.begin()->second->GetTransform().Root().GetObject());
    DestroyMarked();
}

}  // namespace tuskwatch
