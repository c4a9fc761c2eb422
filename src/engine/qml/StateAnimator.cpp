/*
 * Plays one state at a time and moves on when a transition allows it. Step adds up the time, while
 * a changed parameter, a trigger or the end of a state makes FollowTransitions look for a way out.
 * Changes of state go through Enter, which carries the present value over as the start of the next
 * ease.
 */
#include "engine/qml/StateAnimator.h"

#include "engine/Application.h"
#include "engine/scene/World.h"

#include <QQmlInfo>

namespace vc {

void StateAnimator::classBegin() {
    if (Application::Current()) _world = &App().GetWorld();
}

void StateAnimator::componentComplete() {
    for (QObject* part : _parts) {
        if (const auto* first = qobject_cast<AnimatorState*>(part)) {
            // Enter reads Blend, which returns this field while there is no state. Set first, it
            // makes the first state stand at its own value instead of easing from 0.
            _startValue = first->value;
            Enter(*first);
            return FollowTransitions();
        }
    }
}

void StateAnimator::setParameter(const QString& name, const QVariant& value) {
    if (_parameters.value(name) == value) return;
    _parameters[name] = value;
    Q_EMIT parametersChanged();
    FollowTransitions();
}

void StateAnimator::setTrigger(const QString& name) {
    // The trigger stays in the set until a transition takes it, so one that fits nothing now can
    // still fire in a later state.
    _triggers.insert(name);
    FollowTransitions();
}

void StateAnimator::play(const QString& state) {
    for (QObject* part : _parts)
        if (const auto* each = qobject_cast<AnimatorState*>(part); each && each->name == state) return Enter(*each);
    qmlWarning(this) << "has no state " << state;
}

qreal StateAnimator::Progress() const {
    if (!_state) return 0;
    // A state without length counts as played through, which also keeps the division below from
    // dividing by 0.
    if (_state->duration <= 0) return 1;
    const qreal played = _elapsed / _state->duration;
    return _state->loop ? played - std::floor(played) : std::min(played, 1.0);
}

qreal StateAnimator::Blend() const {
    if (!_state) return _startValue;
    // The distance left shrinks with the cube: from 0 to 10, half way gives 10 - 10 * 0.125 =
    // 8.75. Elapsed time is tested first because the progress of a loop falls back to 0, which
    // would throw the value back to its start each round.
    const qreal left = _elapsed >= _state->duration ? 0 : 1 - Progress();
    return _state->value + (_startValue - _state->value) * left * left * left;
}

void StateAnimator::Step(const Clock& clock) {
    if (!enabled || IsAtRest()) return;
    _elapsed += _unscaledTime ? clock.UnscaledDelta() : clock.Delta();
    Q_EMIT advanced();
    if (_finished || _elapsed < _state->duration) return;
    // Set before the transitions are followed, since Allows reads it for `atEnd`. It stays set in
    // a loop, so `finished` is emitted once for each entry and not each round.
    _finished = true;
    Q_EMIT finished(_state->name);
    FollowTransitions();
}

void StateAnimator::Enter(const AnimatorState& state) {
    // Must come first: Blend still needs the old state and its elapsed time.
    _startValue = Blend();
    _state = &state;
    _elapsed = 0;
    _finished = false;
    if (_world) _world->Animate(*this);
    Q_EMIT stateChanged();
    Q_EMIT advanced();
}

// Bounded, so that transitions which lead round in a circle cannot hang the frame.
void StateAnimator::FollowTransitions() {
    for (qsizetype taken = 0; _state && taken < _parts.size(); ++taken) {
        // Among several open transitions, the one declared first wins.
        const auto next = std::find_if(_parts.cbegin(), _parts.cend(), [this](QObject* part) {
            const auto* transition = qobject_cast<AnimatorTransition*>(part);
            return transition && Allows(*transition);
        });
        if (next == _parts.cend()) return;
        const auto& transition = static_cast<const AnimatorTransition&>(**next);
        // Used up before the state changes, so that a handler of `stateChanged` cannot fire it a
        // second time.
        _triggers.remove(transition.trigger);
        play(transition.to);
    }
}

bool StateAnimator::Allows(const AnimatorTransition& transition) const {
    const bool hasTrigger = !transition.trigger.isEmpty();
    const bool leavesHere =
        transition.from.isEmpty() ? hasTrigger || transition.to != _state->name : transition.from == _state->name;
    // Parameters are compared as integers. The default `equals` of true is 1, so a parameter of 2
    // does not match it.
    return leavesHere && (!transition.atEnd || _finished) && (!hasTrigger || _triggers.contains(transition.trigger)) &&
           (transition.parameter.isEmpty() ||
            _parameters.value(transition.parameter).toInt() == transition.equals.toInt());
}

} // namespace vc
