#pragma once

// The values that a remote call or a stream can carry.

#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vc {

using NetValue = std::variant<int, bool, float, std::string, std::vector<std::uint8_t>, std::vector<int>, Vector3,
                              Quaternion, std::vector<Vector3>, std::vector<Quaternion>>;
using NetValues = std::vector<NetValue>;

} // namespace vc
