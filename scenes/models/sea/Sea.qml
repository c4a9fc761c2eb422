import QtQuick
import QtQuick3D
import Vellocarta

// Calm water around an island: surf on the shore, shallows, glinting wavelets, and haze towards the horizon.
Model {
    id: sea

    // The waterline, as points of [x, z] around the origin.
    required property var coast
    // The width of the shallows; the waves grow with it.
    property real shallows: 34
    property color haze: "#bfe6f5"
    property bool moving: true

    // Every wave repeats a whole number of times in this loop.
    Playhead { id: tide; duration: 60; looping: true; enabled: sea.moving }

    geometry: HaloMesh {
        outline: sea.coast
        distances: Array.from([-0.25, 0, 0.15, 0.35, 0.6, 1, 1.6, 2.4, 3.5, 5, 7, 10, 14, 20, 28, 40], share => share * sea.shallows)
    }
    materials: CustomMaterial {
        property real phase: tide.progress
        property real shallows: sea.shallows
        property color haze: sea.haze

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "qrc:/Vellocarta/models/sea/sea.vert"
        fragmentShader: "qrc:/Vellocarta/models/sea/sea.frag"
    }
}
