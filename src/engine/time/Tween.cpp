/*
 * Each call to Move, Rotate or Scale captures the target's present value and passes Run a function
 * that blends from it to the goal. Run wraps that function in a task, silences older tweens on the
 * same target and channel, and hands the task to the application's scheduler, which steps it to
 * its end. The default ease and the chain time are shared state, read once when a task is
 * constructed.
 */
#include "engine/time/Tween.h"

#include "engine/Component.h"

namespace vc::Tweens {
namespace {

struct TweenState {
    Ease defaultEase = Ease::OutQuad;
    /// While a tween completes, the exact moment at which it ended. The tweens that follow it begin
    /// there rather than at the frame's time, so that a chain keeps its pace at any frame rate.
    std::optional<double> chainTime;
};

// At the halfway point OutQuad gives 0.5 * 1.5 = 0.75. InOutCubic gives 0.0625 at a quarter and
// 0.9375 at three quarters.
float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    default: return t;
    }
}

class TweenTask : public Task {
public:
    enum class EChannel { Position, Rotation, Scale };
    using Apply = std::function<void(float)>;

    TweenTask(const Component& owner, Transform target, EChannel channel, float seconds, Apply apply, Completion then)
        : Task(EKind::Tween, owner), _target(std::move(target)), _channel(channel), _seconds(seconds),
          _ease(App().State<TweenState>().defaultEase),
          _start(App().State<TweenState>().chainTime.value_or(App().Time().Now())), _apply(std::move(apply)),
          _then(std::move(then)) {}

    // Drops the function but not the task, so the older tween's clock and completion carry on.
    void YieldTo(const TweenTask& newer) {
        if (_target == newer._target && _channel == newer._channel) _apply = nullptr;
    }

    void Step() override {
        const auto elapsed = static_cast<float>(App().Time().Now() - _start);
        // With zero seconds this holds on the first step, so the division below is not reached.
        const bool complete = elapsed >= _seconds;
        ended = complete || !_target;
        if (!_target) return;
        // Applied before the completion runs, so that a follower started there captures the goal
        // value as its beginning.
        if (_apply) _apply(complete ? 1 : Eased(_ease, elapsed / _seconds));
        if (complete && _then) Complete();
    }

private:
    void Complete() {
        auto& chainTime = App().State<TweenState>().chainTime;
        // A half-second tween begun at 10.0 that completes in the frame at 10.53 stores 10.5, so a
        // follower made in the callback is already 0.03 seconds along.
        chainTime = _start + _seconds;
        App().Guard(owner, _then);
        chainTime.reset();
    }

    Transform _target;
    EChannel _channel;
    float _seconds;
    Ease _ease;
    double _start;
    Apply _apply;
    Completion _then;
};

TaskHandle Run(const Component& owner, const Transform& target, TweenTask::EChannel channel, float seconds,
               TweenTask::Apply apply, Completion then) {
    auto tween = std::make_shared<TweenTask>(owner, target, channel, seconds, std::move(apply), std::move(then));
    // Must come before Add, or the new tween would find itself in the list and lose its own
    // function.
    for (const auto& older : App().Tasks().OfKind(Task::EKind::Tween)) static_cast<TweenTask&>(*older).YieldTo(*tween);
    return App().Tasks().Add(std::move(tween));
}

} // namespace

void SetDefaultEase(Ease ease) {
    App().State<TweenState>().defaultEase = ease;
}

TaskHandle Move(const Component& owner, const Transform& target, Vector3 to, float seconds, Completion then) {
    const auto apply = [target, from = target.Position(), to](float t) { target.SetPosition(Lerp(from, to, t)); };
    return Run(owner, target, TweenTask::EChannel::Position, seconds, apply, std::move(then));
}

TaskHandle Rotate(const Component& owner, const Transform& target, Quaternion to, float seconds, Completion then) {
    const auto apply = [target, from = target.Rotation(), to](float t) { target.SetRotation(Slerp(from, to, t)); };
    return Run(owner, target, TweenTask::EChannel::Rotation, seconds, apply, std::move(then));
}

TaskHandle Scale(const Component& owner, const Transform& target, Vector3 to, float seconds, Completion then) {
    const auto apply = [target, from = target.LocalScale(), to](float t) { target.SetLocalScale(Lerp(from, to, t)); };
    return Run(owner, target, TweenTask::EChannel::Scale, seconds, apply, std::move(then));
}

} // namespace vc::Tweens
