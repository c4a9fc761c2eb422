#include "rules/dice/DiceThrow.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace vc {
namespace {

/// Dice as big as cars would seem to float under the Earth's gravity.
constexpr Vector3 Gravity{0, -60, 0};

constexpr float TrayWidth = 40;
/// The sides go on, unseen, far above the rim, and are too thick for a die to pass through in a step.
constexpr float SideHeight = 100, Thickness = 20;
constexpr float SideFriction = 0.1f;
/// A die that settles touches down many times more than an ear would count.
constexpr float AudibleSpeed = 8;

/// Far enough apart for the dice not to touch, however they are turned.
constexpr Vector3 PosDice[DicePerThrow] = {{-3.9f, 29.9f, -11.5f}, {3.2f, 29.9f, -11.6f}};

constexpr int StepsPerSecond = 60;
static_assert(Clock::FixedDelta == 1.0f / StepsPerSecond);
constexpr int FirstPollStep = StepsPerSecond, StepsBetweenPolls = StepsPerSecond / 2;
/// The camera leaves as soon as the dice are read, so the players get to see them first.
constexpr int StepsToLookAt = StepsPerSecond / 4;
/// No throw has been seen to take half as long, but a game must not hang on one that does.
constexpr int LastPollStep = 30 * StepsPerSecond;

constexpr float OuterWidth = TrayWidth + 2 * Thickness;

} // namespace

DiceThrow::DiceThrow(const ThrowValues& values)
    : _world(Gravity),
      _bottom(_world.Add({.pose = {{0, -Thickness / 2, 0}}, .size = {OuterWidth, Thickness, OuterWidth}})) {
    BuildSides();
    for (int i = 0; i < DicePerThrow; ++i)
        _dice.emplace_back(_world, Pose{PosDice[i], values.rotations[i]}).Roll(values.forces[i], values.torques[i]);
}

void DiceThrow::BuildSides() {
    constexpr float Offset = (TrayWidth + Thickness) / 2;
    for (const Vector3 outwards : {Right, -Right, Forward, -Forward})
        _world.Add({.pose = {outwards * Offset + Up * (SideHeight / 2)},
                    .size = outwards.x != 0 ? Vector3{Thickness, SideHeight, OuterWidth}
                                            : Vector3{OuterWidth, SideHeight, Thickness},
                    .friction = SideFriction});
}

int DiceThrow::Step() {
    for (DieBody& die : _dice) die.PressDown();
    int hits = 0;
    for (const Collision& collision : _world.Step(Clock::FixedDelta)) hits += Collide(collision);
    ++_steps;
    _stepsAtRest = IsSettled() ? _stepsAtRest + 1 : 0;
    if (!_result && _steps >= FirstPollStep && _steps % StepsBetweenPolls == 0) CheckRollDone();
    return hits;
}

bool DiceThrow::Collide(const Collision& collision) {
    DieBody& die = *DieOf(collision.body);
    if (collision.other == _bottom)
        die.HitBottom();
    else
        die.Bounce(collision);
    return !DieOf(collision.other) && collision.relativeSpeed > AudibleSpeed;
}

DieBody* DiceThrow::DieOf(RigidBody body) {
    const auto found =
        std::find_if(_dice.begin(), _dice.end(), [body](const DieBody& die) { return die.Body() == body; });
    return found == _dice.end() ? nullptr : &*found;
}

void DiceThrow::CheckRollDone() {
    if (_stepsAtRest >= StepsToLookAt || _steps >= LastPollStep) {
        _result = Faces();
        return;
    }
    for (int i = 0; i < DicePerThrow; ++i)
        if (_dice[i].IsBodySleeping() && !_dice[i].LiesFlat()) _dice[i].Nudge(_dice[1 - i].Body().GetPose().position);
}

bool DiceThrow::IsSettled() const {
    return std::all_of(_dice.begin(), _dice.end(),
                       [](const DieBody& die) { return die.IsBodySleeping() && die.LiesFlat(); });
}

DiceFaces DiceThrow::Faces() const {
    return {_dice[0].GetTopMostDigit(), _dice[1].GetTopMostDigit()};
}

} // namespace vc
