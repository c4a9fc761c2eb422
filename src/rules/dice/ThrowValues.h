#pragma once

// What decides a throw, and is all that travels online: the push, the spin and the first attitude of each die.

#include "engine/Random.h"

#include <vector>

namespace vc {

inline constexpr int DicePerThrow = 2;

struct ThrowValues {
    std::vector<Vector3> forces, torques;
    std::vector<Quaternion> rotations;

    /// Whether `CalcRollValues` could have given these.
    bool IsPossible() const;
};

/// For a `strength` of 0 to 1.
ThrowValues CalcRollValues(float strength, Random& random);

} // namespace vc
