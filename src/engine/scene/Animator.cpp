/*
 * Forwards calls from C++ to the StateAnimator of a scene object. The machine is looked up again
 * for each call, so the handle keeps no pointer to it, and names are turned from UTF-8 into
 * QString on the way.
 */
#include "engine/scene/Animator.h"

#include "engine/qml/StateAnimator.h"

#include <stdexcept>

namespace vc {
namespace {

StateAnimator* MachineOf(const SceneObject& object) {
    auto* itself = qobject_cast<StateAnimator*>(&object.Native());
    // Only direct children count, so a machine that belongs to an object further down is not taken
    // for this one's.
    return itself ? itself : object.Native().findChild<StateAnimator*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

bool Animator::Matches(const SceneObject& object) {
    return MachineOf(object) != nullptr;
}

StateAnimator& Animator::Machine() const {
    if (StateAnimator* machine = MachineOf(*this)) return *machine;
    throw std::logic_error(Name() + " has no StateAnimator");
}

void Animator::SetBool(std::string_view parameter, bool value) const {
    Machine().setParameter(QString::fromUtf8(parameter), value);
}

bool Animator::GetBool(std::string_view parameter) const {
    // A stored true reads as 1 and a parameter never set as 0. Any other integer, such as 2, also
    // reads as true.
    return GetInteger(parameter) != 0;
}

void Animator::SetInteger(std::string_view parameter, int value) const {
    Machine().setParameter(QString::fromUtf8(parameter), value);
}

int Animator::GetInteger(std::string_view parameter) const {
    return Machine().Parameters().value(QString::fromUtf8(parameter)).toInt();
}

void Animator::SetTrigger(std::string_view trigger) const {
    Machine().setTrigger(QString::fromUtf8(trigger));
}

void Animator::Play(std::string_view state) const {
    Machine().play(QString::fromUtf8(state));
}

std::string Animator::StateName() const {
    return Machine().StateName().toStdString();
}

float Animator::NormalizedTime() const {
    return static_cast<float>(Machine().Progress());
}

bool Animator::IsEnabled() const {
    return Machine().enabled;
}

void Animator::SetEnabled(bool enabled) const {
    // Written through the property system, because assigning the field directly would not emit
    // `enabledChanged`.
    Machine().setProperty("enabled", enabled);
}

} // namespace vc
