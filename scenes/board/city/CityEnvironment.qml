import QtQuick3D

// The sky over the island, and how its picture is finished.
SceneEnvironment {
    backgroundMode: SceneEnvironment.Color
    clearColor: "#bfe6f5"
    antialiasingMode: SceneEnvironment.MSAA
    antialiasingQuality: SceneEnvironment.High
}
