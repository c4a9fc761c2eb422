#pragma once

// The scenes by name.

#include "core/Constants.h"
#include "engine/Application.h"

namespace vc::LevelManager {

/// Returns at once; the scene replaces the current one at the start of a later frame.
inline void LoadLevelAsync(std::string name) {
    App().Scenes().LoadAsync(std::move(name));
}

inline const std::string& LevelName() {
    return App().Scenes().ActiveName();
}

inline bool IsBoardScene() {
    return LevelName() == Constants::BoardSceneName;
}

inline bool IsMenuScene() {
    return LevelName() == Constants::MenuSceneName;
}

} // namespace vc::LevelManager
