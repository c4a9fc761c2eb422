import QtQuick
import QtQuick3D
import Vellocarta

// Particles that fly out from the origin, slow down, sink and shrink away as `progress` goes from 0 to 1.
Model {
    id: burst

    enum Look { Spark, Confetti, Star }

    property real progress: 0
    property int look: Burst.Spark
    property int count: 40
    property color color: "white"
    // The share of the particles that take a party colour instead.
    property real motley: 0
    property real size: 0.5
    // How far they fly along each axis; `scatter` is how much shorter the slowest falls.
    property vector3d reach: Qt.vector3d(5, 5, 5)
    property real scatter: 0.6
    // How high all of them are thrown, and how far they have sunk in the end.
    property real rise: 0
    property real fall: 0
    // Each particle is at another point of its life, so that a looping progress gives a steady stream.
    property bool steady: false

    // In front of shadows and glass, wherever its origin lies.
    Behaviour { type: "SetSortingLayer"; property string sortingLayer: "Effects" }

    visible: steady || progress > 0 && progress < 1
    geometry: ParticleMesh { count: burst.count }
    materials: CustomMaterial {
        property real progress: burst.progress
        property real look: burst.look
        property color tint: ToyColors.vivid(burst.color)
        property real motley: burst.motley
        property real size: burst.size
        property vector3d reach: burst.reach
        property real scatter: burst.scatter
        property real rise: burst.rise
        property real fall: burst.fall
        property real steady: burst.steady ? 1 : 0

        shadingMode: CustomMaterial.Unshaded
        cullMode: Material.NoCulling
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        vertexShader: "qrc:/Vellocarta/models/effects/burst.vert"
        fragmentShader: "qrc:/Vellocarta/models/effects/burst.frag"
    }
}
