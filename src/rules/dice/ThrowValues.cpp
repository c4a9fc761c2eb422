/*
 * Turns a strength into the pushes, spins and rotations of a throw, and tests whether given values
 * could have come from that calculation. Both sides share the same constants, so a changed limit
 * moves the maker and the test together. A new term in `CalcRollValues` also needs its range in
 * the `IsPossible` helpers, or genuine throws are refused.
 */
#include "rules/dice/ThrowValues.h"

#include <algorithm>

namespace vc {
namespace {

constexpr Vector3 RollForce{0, 28, 26};
constexpr float XDirectionAddition = 2.4f;
constexpr float MinYRollForce = 20;
constexpr float MinZRollForce = 12;
/// 300 spins a die of edge 2 well; one of twice the edge has four times the inertia.
constexpr float MaxRollTorque = 300 * 4;

/// False for a value that is not a number.
bool IsWithin(float value, float least, float most) {
    return value >= least && value <= most;
}

bool IsPossibleForce(Vector3 force) {
    return IsWithin(force.x, -XDirectionAddition, XDirectionAddition) &&
           IsWithin(force.y, MinYRollForce, RollForce.y) && IsWithin(force.z, MinZRollForce, RollForce.z);
}

bool IsPossibleTorque(Vector3 torque) {
    return IsWithin(torque.x, -MaxRollTorque, MaxRollTorque) && torque.y == torque.x && torque.z == torque.x;
}

// The squared length need only be near 1, which leaves room for rounding; an all-zero quaternion
// fails.
bool IsRotation(Quaternion q) {
    return IsWithin(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 0.99f, 1.01f);
}

// The size has to be compared as well, because `all_of` is true for an empty list.
template <class T> bool HasOneForEachDie(const std::vector<T>& values, bool (*isValid)(T)) {
    return values.size() == DicePerThrow && std::all_of(values.begin(), values.end(), isValid);
}

} // namespace

bool ThrowValues::IsPossible() const {
    return HasOneForEachDie(forces, IsPossibleForce) && HasOneForEachDie(torques, IsPossibleTorque) &&
           HasOneForEachDie(rotations, IsRotation);
}

ThrowValues CalcRollValues(float strength, Random& random) {
    ThrowValues values;
    for (int die = 0; die < DicePerThrow; ++die) {
        const Vector3 force = RollForce * strength;
        // A strength of 0.5 gives y 14, raised to 20, and z 13, which stays. The sideways push is
        // random alone, since `RollForce.x` is 0.
        values.forces.push_back({force.x + random.Range(-XDirectionAddition, XDirectionAddition),
                                 std::clamp(force.y, MinYRollForce, RollForce.y),
                                 std::clamp(force.z, MinZRollForce, RollForce.z)});
        // One sign serves all three axes, and `IsPossibleTorque` relies on it: at strength 0.5
        // they are all 600 or all -600.
        const float sign = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
        values.torques.push_back(Vector3{sign, sign, sign} * (MaxRollTorque * strength));
        values.rotations.push_back(random.Rotation());
    }
    return values;
}

} // namespace vc
