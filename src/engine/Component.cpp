/*
 * Passes a component's requests on to the application that `App()` returns. Enabling and
 * destruction go to the world's component list, routines and delayed calls to the scheduler, with
 * the component as their owner.
 */
#include "engine/Component.h"

#include "engine/scene/World.h"

namespace vc {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    App().GetWorld().Components().Sync(*this);
}

void Component::Destroy() {
    App().GetWorld().Components().Doom(*this);
}

TaskHandle Component::StartRoutine(Routine routine) {
    return App().Tasks().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    App().Tasks().Cancel(*this, Task::EKind::Routine);
}

TaskHandle Component::Invoke(float delay, std::function<void()> call) {
    // The 0 is the interval, so `InvokeRepeating` with an interval of 0 makes the same request as
    // this.
    return App().Tasks().Call(*this, delay, 0, std::move(call));
}

TaskHandle Component::InvokeRepeating(float delay, float interval, std::function<void()> call) {
    return App().Tasks().Call(*this, delay, interval, std::move(call));
}

void Component::CancelInvokes() {
    App().Tasks().Cancel(*this, Task::EKind::Call);
}

void Component::Expose(std::string_view name, std::function<void()> handler) {
    // The wrapper drops the argument that QML sends, so both kinds of handler fit one list.
    _exposed.push_back({name, [handler = std::move(handler)](const Value&) { handler(); }});
}

} // namespace vc
