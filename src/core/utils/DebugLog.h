#pragma once

// The game's diagnostics. They go to the engine's log at the debug level, which only tests listen to.

#include "engine/Application.h"

namespace vc::DebugLog {

inline void Log(const std::string& message) {
    App().Log().Debug(message);
}

inline void Warning(const std::string& message) {
    App().Log().Debug("Warning: " + message);
}

inline void Error(const std::string& message) {
    App().Log().Debug("Error: " + message);
}

} // namespace vc::DebugLog
