#pragma once

#include "engine/Application.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"

namespace vc {

/// A piece of behaviour on a scene object, attached in QML by `Behaviour { type: "ClassName" }` or in
/// code by `AddComponent`. The engine calls its hooks; an error in one ends that call and is logged.
class Component : public Object {
public:
    /// Once, when its object is first active. A scene's components wake in tree order, the root's first.
    virtual void Awake() {}
    /// Whenever it becomes enabled on an active object; the first time right after `Awake`.
    virtual void OnEnable() {}
    /// Once, in the first frame that finds it enabled, even if an earlier `Start` of that frame hides it.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// For a component that woke. The rest of its scene still exists then, unlike in the destructor.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    const SceneObject& GameObject() const { return _object; }
    Transform GetTransform() const { return Transform(_object); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }
    bool IsDestroyed() const { return _stage == EStage::Destroyed; }
    /// Removes the component alone, at the end of the frame.
    void Destroy();

    // Routines and delayed calls use game time. They run on while the object is inactive, and end
    // when the component is destroyed.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    TaskHandle Invoke(float delay, std::function<void()> call);
    TaskHandle InvokeRepeating(float delay, float interval, std::function<void()> call);
    void CancelInvokes();

    /// Wraps a callback for a service, so that it does nothing once this component is destroyed.
    template <class Callback> auto WhileAlive(Callback callback) const {
        return [alive = std::weak_ptr(_alive), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// The `Behaviour` that attached this component: its properties are the scene's settings, and
    /// can be written for the scene to bind to. Empty for a component added in code.
    const SceneObject& Host() const { return _host; }
    template <class T> T Setting(const char* name, T missing = T()) const {
        return _host && _host.Has(name) ? _host.Get<T>(name) : missing;
    }
    /// The component of the object that a setting names; null when the setting is not set.
    template <class T> T* Reference(const char* name) const {
        const auto object = Setting<SceneObject>(name);
        return object ? object.GetComponent<T>() : nullptr;
    }

    /// Lets QML call `handler` by `behaviour.send(name, argument)` or `Scene.sendUpwards(name, argument)`,
    /// from the end of `Awake` on. `name` must be a literal.
    void Expose(std::string_view name, std::function<void()> handler);
    template <class Argument> void Expose(std::string_view name, std::function<void(Argument)> handler) {
        _exposed.push_back({name, [handler](const Value& argument) { handler(argument.As<Argument>()); }});
    }

private:
    friend class Behaviour;
    friend class World;
    friend class Lifecycle;

    // Hooks for as long as it is enabled on an active object, called in the order of starting. A component
    // that does not override one is taken off that list the first time round.
    virtual void FixedUpdate() { _hooks.fixedUpdate = false; }
    virtual void Update() { _hooks.update = false; }
    virtual void LateUpdate() { _hooks.lateUpdate = false; }

    struct Exposed {
        std::string_view name;
        std::function<void(const Value&)> handler;
    };
    struct Hooks {
        bool fixedUpdate = true, update = true, lateUpdate = true;
    };
    enum class EStage { Asleep, Waking, Awake, Started, Destroyed };

    SceneObject _object, _host;
    std::vector<Exposed> _exposed;
    std::shared_ptr<bool> _alive = std::make_shared<bool>();
    EStage _stage = EStage::Asleep;
    Hooks _hooks;
    bool _enabled = true, _live = false;
};

} // namespace vc
