import QtQuick3D
import Vellocarta

// The sky over the island, and how its picture is finished.
SceneEnvironment {
    id: environment

    // Whether the camera stands close to its subject.
    property bool closeUp: false

    backgroundMode: SceneEnvironment.Color
    clearColor: "#bfe6f5"
    // Without a graphics card, smooth edges nearly double what each triangle in sight costs. Close-ups hold few.
    antialiasingMode: Scene.drawnInSoftware && !environment.closeUp ? SceneEnvironment.NoAA : SceneEnvironment.MSAA
    antialiasingQuality: SceneEnvironment.High
}
