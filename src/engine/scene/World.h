#pragma once

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

#include <QObject>
#include <QPointer>
#include <unordered_map>

class QQuickItem;

namespace vc {

class Application;
class Behaviour;
class ComponentRegistry;
class SceneAttached;
class StateAnimator;
class World;

/// What the engine knows about a scene object beyond what Qt does.
struct ObjectState {
    ObjectState(QObject* object, World* world);
    ~ObjectState();

    QObject* object;
    World* world;
    bool activeSelf = true;
    std::string tag;
    std::vector<std::unique_ptr<Component>> components;
    SceneAttached* attached = nullptr;
};

/// An application's scene objects: it gives them their components, keeps those in step with the active
/// flags, and destroys them.
class World : public QObject {
public:
    World(Application& application, const ComponentRegistry& registry, QQuickItem* window);
    ~World() override;

    Application& GetApplication() { return _application; }
    Lifecycle& Components() { return _lifecycle; }
    QQuickItem& Stage() { return *_stage; }
    QQuickItem& SceneLayer() { return *_sceneLayer; }
    QQuickItem& KeptLayer() { return *_keptLayer; }
    QQuickItem& OverlayLayer() { return *_overlayLayer; }

    SceneObject Wrap(QObject* object);
    ObjectState& StateOf(QObject* object) { return *Wrap(object)._state; }
    /// Null for an object that was never wrapped, which has no components, no tag and is active.
    const ObjectState* FindState(QObject* object) const;

    bool IsActiveInHierarchy(QObject* object) const;
    void SetActive(QObject* object, bool active);
    /// Brings the components below `object` in step with where it now stands.
    void Refresh(QObject* object);
    std::vector<Component*> ComponentsBelow(QObject* object) const;

    /// Runs `create`, which makes QML objects, and only then gives them their components and wakes those.
    QObject* Build(const std::function<QObject*()>& create);
    void Announce(Behaviour& behaviour);
    /// Makes the components of what QML has made by itself, such as a list's cells.
    void AdoptAnnounced();
    void Attach(QObject* object, std::unique_ptr<Component> component);
    /// Calls what the component exposes under `name`; false if it exposes no such thing.
    bool Deliver(Component& component, std::string_view name, const Value& argument);

    void Animate(StateAnimator& animator);
    void StepAnimators();

    void Destroy(QObject* object) { _doomed.emplace_back(object); }
    void DestroyNow(QObject* object);
    void DestroyAll();
    void EndFrame();

private:
    std::vector<Component*> CreateAnnounced();
    Component& Add(QObject* object, std::unique_ptr<Component> component);
    void Forget(QObject* object);

    Application& _application;
    const ComponentRegistry& _registry;
    Lifecycle _lifecycle;
    std::unordered_map<QObject*, std::shared_ptr<ObjectState>> _states;
    std::vector<QPointer<Behaviour>> _announced;
    std::vector<QPointer<StateAnimator>> _animating;
    std::vector<QPointer<QObject>> _doomed;
    int _building = 0;
    std::unique_ptr<QQuickItem> _stage;
    QQuickItem *_sceneLayer, *_keptLayer, *_overlayLayer;
};

} // namespace vc
