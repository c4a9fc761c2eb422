/*
 * Takes components through their stages, from Asleep over Waking, Awake and Started to Destroyed,
 * and runs their hooks under the application's Guard. Sync wakes or enables a component and queues
 * it; RunStarts moves it from that queue into the three update lists that RunEach walks. The queue
 * and the lists hold plain pointers, while Bury takes ownership. FreeBuried therefore has to clear
 * destroyed components out of them before it releases the memory.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/Component.h"

#include <algorithm>

namespace vc {

Lifecycle::Lifecycle(Application& application) : _application(application) {}
Lifecycle::~Lifecycle() = default;

void Lifecycle::Sync(Component& component) {
    using EStage = Component::EStage;
    const auto isActive = [&] { return component._object && component._object.ActiveInHierarchy(); };

    if (component._stage == EStage::Asleep && isActive()) {
        component._stage = EStage::Waking;
        _application.Guard(&component, [&] { component.Awake(); });
        // Awake may retire its own component, and the Destroyed stage must then stand. A nested
        // Sync meets Waking and returns below.
        if (component._stage == EStage::Waking) component._stage = EStage::Awake;
    }
    if (component._stage != EStage::Awake && component._stage != EStage::Started) return;

    const bool live = component._enabled && isActive();
    // The flag changes before the hook runs, so a Sync from inside OnEnable with nothing new to
    // say ends here.
    if (std::exchange(component._live, live) == live) return;
    // Switched off and on again before its start, a component is queued twice; the stage check in
    // RunStarts skips the second entry.
    if (live && component._stage == EStage::Awake) _toStart.push_back(&component);
    _application.Guard(&component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    while (!_toStart.empty()) {
        // Taken out whole, because a Start may enable further components. Those land in the
        // emptied queue and get their turn in the next round.
        List batch = std::exchange(_toStart, {});
        // A component dropped here stays Awake, so Sync queues it again when it is next enabled.
        std::erase_if(batch, [](const Component* component) { return !component->_live; });
        for (Component* component : batch) {
            if (component->_stage != Component::EStage::Awake) continue;
            component->_stage = Component::EStage::Started;
            for (List* list : {&_fixedUpdates, &_updates, &_lateUpdates}) list->push_back(component);
            _application.Guard(component, [&] { component->Start(); });
        }
    }
}

// The wanted flag is read after the hook has run, so a component gets at least one call before it
// can leave the list. The list must not change during the loop, so RunStarts and FreeBuried must
// not be called from a hook.
template <class Hook, class IsWanted> void Lifecycle::RunEach(List& list, Hook hook, IsWanted isWanted) {
    bool anyLeft = false;
    for (Component* component : list) {
        if (!component->_live) continue;
        _application.Guard(component, [&] { (component->*hook)(); });
        anyLeft |= !(component->_hooks.*isWanted);
    }
    if (anyLeft) std::erase_if(list, [&](const Component* component) { return !(component->_hooks.*isWanted); });
}

void Lifecycle::RunFixedUpdates() {
    RunEach(_fixedUpdates, &Component::FixedUpdate, &Component::Hooks::fixedUpdate);
}

void Lifecycle::RunUpdates() {
    RunEach(_updates, &Component::Update, &Component::Hooks::update);
}

void Lifecycle::RunLateUpdates() {
    RunEach(_lateUpdates, &Component::LateUpdate, &Component::Hooks::lateUpdate);
}

void Lifecycle::Doom(Component& component) {
    const bool isKnown =
        component.IsDestroyed() || std::find(_doomed.begin(), _doomed.end(), &component) != _doomed.end();
    if (!isKnown) _doomed.push_back(&component);
}

std::vector<Component*> Lifecycle::TakeDoomed() {
    return std::exchange(_doomed, {});
}

void Lifecycle::Retire(Component& component) {
    if (component.IsDestroyed()) return;
    // The stage is set before the hooks run, so a Sync from inside them does nothing. A component
    // that never woke gets no OnDestroy.
    const bool woke = std::exchange(component._stage, Component::EStage::Destroyed) != Component::EStage::Asleep;
    if (std::exchange(component._live, false)) _application.Guard(&component, [&] { component.OnDisable(); });
    if (woke) _application.Guard(&component, [&] { component.OnDestroy(); });
    component._alive.reset();
    _application.Tasks().CancelAll(component);
}

void Lifecycle::Bury(std::unique_ptr<Component> component) {
    Retire(*component);
    _buried.push_back(std::move(component));
}

void Lifecycle::FreeBuried() {
    // First, because a routine's locals may still refer to its component.
    _application.Tasks().Sweep();
    if (_buried.empty()) return;
    for (List* list : {&_toStart, &_fixedUpdates, &_updates, &_lateUpdates, &_doomed})
        std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
    // The list is emptied before the destructors run, so one that buries another component adds to
    // a fresh list.
    std::exchange(_buried, {});
}

} // namespace vc
