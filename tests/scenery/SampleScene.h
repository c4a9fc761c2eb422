#pragma once

#include "engine/scene/SceneLibrary.h"
#include "engine/scene/Transform.h"
#include "support/TestGame.h"

namespace vc {

/// A game whose scene is a 3D view of the given nodes.
class SampleScene : public TestGame {
public:
    static void Define(const std::string& path, const std::string& qml) {
        Library().Define(path, "import QtQuick\nimport QtQuick3D\nimport Vellocarta\n" + qml);
    }

    explicit SampleScene(const std::string& nodes) : TestGame({.scene = DefineScene(nodes)}) {}

    Transform Node(std::string_view path) { return Transform(Find(path)); }

private:
    static std::string DefineScene(const std::string& nodes) {
        Define("Sample", "Item { View3D { Node { " + nodes + " } } }");
        return "Sample";
    }
};

} // namespace vc
