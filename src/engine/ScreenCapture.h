#pragma once

#include <optional>
#include <string>

namespace vc {

/// What the window shows now, as PNG bytes; none when nothing is drawn.
std::optional<std::string> CaptureScreen();

} // namespace vc
