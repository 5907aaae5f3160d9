#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/flow/Routine.h"
#include "engine/flow/Signal.h"

namespace tuskwatch {

class Checker;
class Fields;
class LayoutRect;
class Object;
class Transform;

/// A behaviour on an object. It is running while it is enabled and its object is shown.
class Component : public Entity {
public:
    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }
    /// Raises when the object has no layout rectangle.
    LayoutRect& GetRect() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _running; }
    /// Stops now, and leaves its object at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It stops when the object is hidden, and never starts on a hidden one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Names the authored fields; loading and checking both come from it.
    virtual void Describe(Fields&) {}
    /// Every field and reference of the scene or template is set, and nothing is awake: derive and fill in here.
    virtual void OnLoaded() {}
    /// Rules that the content must keep. Runs when the pack is built, never in the game.
    virtual void Check(Checker&) const {}

    /// Once, when the object is first shown.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    /// Only components that override `Update` or `LateUpdate` are visited each frame.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`.
    virtual void OnDestroy() {}

protected:
    /// Adds a listener (see `Signal::AddListener`) that is removed when this component is next disabled.
    /// For `OnEnable`: `Listen(BattleController::OnEndFight(), &MudZone::OnEngFight);`
    template <class... Args, class Self, class Result, class... Params>
    void Listen(Signal<Args...>& signal, Result (Self::*method)(Params...)) {
        _connections.push_back(signal.AddListener(static_cast<Self*>(this), method));
    }
    template <class... Args, class Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void Listen(Signal<Args...>& signal, Handler handler) {
        _connections.push_back(signal.AddListener(this, std::move(handler)));
    }

private:
    friend class Object;
    friend class Scenes;
    template <class T>
    friend std::unique_ptr<T> MakeComponent();

    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` its state now calls for.
    void Reconcile();
    void StopListening();

    Object* _object = nullptr;
    Transform* _transform = nullptr;
    std::vector<RoutineHandle> _routines;
    std::vector<Connection> _connections;
    bool _enabled = true;
    bool _running = false;
    bool _awake = false;
    bool _started = false;
    bool _doomed = false;
    bool _updates = false;
    bool _lateUpdates = false;
};

/// A component that is on no object yet, marked with the per-frame hooks that its class overrides.
template <class T>
std::unique_ptr<T> MakeComponent() {
    using Inherited = void (Component::*)();
    auto made = std::make_unique<T>();
    Component& component = *made;
    component._updates = !requires {
        requires std::is_same_v<decltype(&T::Update), Inherited>;
    };
    component._lateUpdates = !requires {
        requires std::is_same_v<decltype(&T::LateUpdate), Inherited>;
    };
    return made;
}

}  // namespace tuskwatch
