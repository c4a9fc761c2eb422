#pragma once

#include "rules/dice/DieBody.h"
#include "rules/dice/ThrowValues.h"

#include <array>
#include <optional>

namespace vc {

using DiceFaces = std::array<int, DicePerThrow>;

/// One throw, from the hand to the reading. Every device runs it for itself and must read the same faces, so it has
/// a fresh world of its own and counts its time in steps.
class DiceThrow {
public:
    explicit DiceThrow(const ThrowValues& values);

    /// One fixed step. Gives how many times a die hit the tray in it.
    int Step();

    const DieBody& GetDie(int index) const { return _dice[index]; }
    /// The faces that lie up at this moment.
    DiceFaces Faces() const;
    /// None until the dice have been read.
    const std::optional<DiceFaces>& Result() const { return _result; }
    bool IsSettled() const;

private:
    void BuildSides();
    /// Whether it was a hit on the tray that is hard enough to hear.
    bool Collide(const Collision& collision);
    DieBody* DieOf(RigidBody body);
    void CheckRollDone();

    PhysicsWorld _world;
    RigidBody _bottom;
    std::vector<DieBody> _dice;
    int _steps = 0, _stepsAtRest = 0;
    std::optional<DiceFaces> _result;
};

} // namespace vc
