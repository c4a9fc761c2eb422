#pragma once

#include "engine/scene/SceneLibrary.h"
#include "support/TestGame.h"

namespace vc {

/// Options for a game whose scene is an item with `content` in it.
inline GameRig::Options SceneOf(const std::string& content,
                                std::function<void(ComponentRegistry&)> addComponents = {}) {
    GameRig::Library().Define(
        "Test", "import QtQuick\nimport QtQuick3D\nimport Vellocarta\nItem { objectName: 'Root'\n" + content + "}");
    return {.scene = "Test", .addComponents = std::move(addComponents)};
}

} // namespace vc
