/*
 * Keeps one state per wrapped Qt object and moves components through their life as the objects
 * come and go. Behaviours announce themselves; CreateAnnounced turns the complete ones into
 * components, which are then synced, after Build or in AdoptAnnounced. Removal starts with
 * Destroy, which queues an object until EndFrame deletes it; the destroyed signal then leads to
 * Forget, which hands the object's components to the lifecycle.
 */
#include "engine/scene/World.h"

#include "engine/ComponentRegistry.h"
#include "engine/qml/Behaviour.h"
#include "engine/qml/SceneAttached.h"
#include "engine/qml/StateAnimator.h"
#include "engine/scene/Tree.h"

#include <QQuickItem>
#include <QScopeGuard>

namespace vc {
namespace {

constexpr QSizeF SizeWithoutWindow(1920, 1080);

void Fill(QQuickItem& item, QQuickItem& parent) {
    item.setParentItem(&parent);
    const auto follow = [&item, &parent] { item.setSize(parent.size()); };
    // The item is the context of both connections, so they end with it as well as with the parent.
    QObject::connect(&parent, &QQuickItem::widthChanged, &item, follow);
    QObject::connect(&parent, &QQuickItem::heightChanged, &item, follow);
    follow();
}

QQuickItem* AddLayer(QQuickItem& stage) {
    auto* layer = new QQuickItem(&stage);
    Fill(*layer, stage);
    return layer;
}

} // namespace

ObjectState::ObjectState(QObject* object, World* world) : object(object), world(world) {}
ObjectState::~ObjectState() = default;

World::World(Application& application, const ComponentRegistry& registry, QQuickItem* window)
    : _application(application), _registry(registry), _lifecycle(application), _stage(std::make_unique<QQuickItem>()),
      _sceneLayer(AddLayer(*_stage)), _keptLayer(AddLayer(*_stage)), _overlayLayer(AddLayer(*_stage)) {
    _stage->setSize(SizeWithoutWindow);
    if (window) Fill(*_stage, *window);
}

World::~World() {
    // The stage goes first, while _states still exists, because each wrapped object that dies with
    // it comes to Forget. States left after that belong to objects that live on, and handles
    // sharing them must find no object.
    _stage.reset();
    for (const auto& [object, state] : _states) state->object = nullptr;
}

SceneObject World::Wrap(QObject* object) {
    if (!object) return {};
    auto& state = _states[object];
    // The signal is connected once, together with the new entry. Forget relies on that entry being
    // there.
    if (!state) {
        state = std::make_shared<ObjectState>(object, this);
        connect(object, &QObject::destroyed, this, &World::Forget);
    }
    return SceneObject(state);
}

const ObjectState* World::FindState(QObject* object) const {
    const auto found = _states.find(object);
    return found == _states.end() ? nullptr : found->second.get();
}

// Also reached when QML destroys an object by itself, as a list does its cells.
void World::Forget(QObject* object) {
    // The state leaves the map and its list is emptied before the first component is buried, so
    // code reached from there finds neither. Handles may keep the state itself alive, with a null
    // object.
    const auto state = std::move(_states.extract(object).mapped());
    state->object = nullptr;
    if (state->components.empty()) return;
    const Application::Scope scope(_application);
    for (auto& component : std::exchange(state->components, {})) _lifecycle.Bury(std::move(component));
}

bool World::IsActiveInHierarchy(QObject* object) const {
    for (; object; object = Tree::Parent(object))
        if (const ObjectState* state = FindState(object); state && !state->activeSelf) return false;
    return true;
}

void World::SetActive(QObject* object, bool active) {
    ObjectState& state = StateOf(object);
    const bool changed = std::exchange(state.activeSelf, active) != active;
    // Visibility is set even when the flag stays the same, so that the two agree again if the
    // object was shown or hidden by other means.
    Tree::SetVisible(object, active);
    if (!changed) return;
    if (state.attached) Q_EMIT state.attached->activeChanged();
    Refresh(object);
}

void World::Refresh(QObject* object) {
    for (Component* component : ComponentsBelow(object)) _lifecycle.Sync(*component);
}

std::vector<Component*> World::ComponentsBelow(QObject* object) const {
    std::vector<Component*> components;
    Tree::Walk(object, [&](QObject* each) {
        if (const ObjectState* state = FindState(each))
            for (const auto& component : state->components) components.push_back(component.get());
        return false;
    });
    return components;
}

QObject* World::Build(const std::function<QObject*()>& create) {
    ++_building;
    // The guard covers a throw from `create`. On success the count drops by hand, since components
    // are synced below and AdoptAnnounced does nothing while it is above zero.
    auto finished = qScopeGuard([this] { --_building; });
    QObject* object = create();
    finished.dismiss();
    --_building;

    const std::vector<Component*> components = CreateAnnounced();
    // First the whole subtree in tree order, then the new components again, since some may sit
    // outside it.
    Refresh(object);
    for (Component* component : components) _lifecycle.Sync(*component);
    return object;
}

void World::Announce(Behaviour& behaviour) {
    _announced.emplace_back(&behaviour);
}

void World::AdoptAnnounced() {
    if (_announced.empty() || _building > 0) return;
    for (Component* component : CreateAnnounced()) _lifecycle.Sync(*component);
}

std::vector<Component*> World::CreateAnnounced() {
    std::vector<Component*> components;
    // The queue is swapped out, so behaviours that are still incomplete wait in the new one for
    // the next call. One that was deleted meanwhile reads as null.
    for (const auto& behaviour : std::exchange(_announced, {})) {
        if (!behaviour) continue;
        if (!behaviour->IsComplete()) {
            _announced.push_back(behaviour);
        } else if (auto component = _registry.Create(behaviour->Type())) {
            component->_host = Wrap(behaviour);
            component->_enabled = behaviour->StartsEnabled();
            components.push_back(&Add(behaviour->Owner(), std::move(component)));
        } else if (!behaviour->Type().empty()) {
            _application.Log().Error("There is no component of the type " + behaviour->Type());
        }
    }
    return components;
}

Component& World::Add(QObject* object, std::unique_ptr<Component> component) {
    component->_object = Wrap(object);
    return *StateOf(object).components.emplace_back(std::move(component));
}

void World::Attach(QObject* object, std::unique_ptr<Component> component) {
    _lifecycle.Sync(Add(object, std::move(component)));
}

bool World::Deliver(Component& component, std::string_view name, const Value& argument) {
    for (const Component::Exposed& exposed : component._exposed) {
        if (exposed.name != name) continue;
        // A component in another stage misses the call, yet the answer is still true, because the
        // name is known.
        if (component._stage == Component::EStage::Awake || component._stage == Component::EStage::Started)
            _application.Guard(&component, [&] { exposed.handler(argument); });
        return true;
    }
    return false;
}

void World::Animate(StateAnimator& animator) {
    if (std::find(_animating.begin(), _animating.end(), &animator) == _animating.end())
        _animating.emplace_back(&animator);
}

// The count is taken before the loop, so an animator added by a step first moves in the next
// round. One that is inactive keeps its place without moving, unless it is at rest.
void World::StepAnimators() {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may add animators, which would move the list.
    for (std::size_t i = 0, count = _animating.size(); i < count; ++i)
        if (StateAnimator* animator = _animating[i]; animator && IsActiveInHierarchy(animator))
            animator->Step(_application.Time());
    std::erase_if(_animating, [](const auto& animator) { return !animator || animator->IsAtRest(); });
}

void World::DestroyNow(QObject* object) {
    // The components retire while the whole subtree still stands; the deletion then brings Forget
    // for the wrapped objects that die.
    for (Component* component : ComponentsBelow(object)) _lifecycle.Retire(*component);
    delete object;
}

void World::DestroyAll() {
    for (Component* component : ComponentsBelow(_stage.get())) _lifecycle.Retire(*component);
    // Works on a copy, since each deletion shortens the layer's own list. The layers themselves
    // stay.
    for (QQuickItem* layer : {_sceneLayer, _keptLayer, _overlayLayer}) qDeleteAll(QObjectList(layer->children()));
    // A list deletes its cells later, when this world no longer hears of it, and a component and the state of its
    // object hold each other: so what outlives its scene loses its components here.
    std::vector<std::unique_ptr<Component>> outliving;
    // Gathered first and buried afterwards, so that nothing burying leads to can change _states in
    // the middle of this loop.
    for (const auto& [object, state] : _states)
        for (auto& component : std::exchange(state->components, {})) outliving.push_back(std::move(component));
    for (auto& component : outliving) _lifecycle.Bury(std::move(component));
    EndFrame();
}

void World::EndFrame() {
    // Repeats because a deletion may doom further objects. One that already went with its parent,
    // or was doomed twice, reads as null.
    while (!_doomed.empty())
        for (const auto& object : std::exchange(_doomed, {}))
            if (object) DestroyNow(object);
    for (Component* component : _lifecycle.TakeDoomed()) {
        if (!component->_object) continue;
        auto& siblings = component->_object._state->components;
        const auto owner = std::find_if(siblings.begin(), siblings.end(),
                                        [component](const auto& each) { return each.get() == component; });
        // Taken out before its slot is erased, since erasing the slot would delete the component.
        auto removed = std::move(*owner);
        siblings.erase(owner);
        _lifecycle.Bury(std::move(removed));
    }
    _lifecycle.FreeBuried();
}

} // namespace vc
