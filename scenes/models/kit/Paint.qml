import QtQuick
import QtQuick3D
import Vellocarta

// The material of merged meshes. It is lit at the vertices, which a software renderer draws several times faster
// than Qt's own materials.
CustomMaterial {
    // Multiplies the colour of the shapes marked `tinted`.
    property color tint: "white"
    // Covers the whole mesh by as much as its alpha: for greying out and highlighting.
    property color wash: "transparent"
    // Below 1 the mesh is see-through.
    property real alpha: 1
    property vector3d sun: Daylight.sun

    shadingMode: CustomMaterial.Unshaded
    sourceBlend: alpha < 1 ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: alpha < 1 ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    vertexShader: "qrc:/Vellocarta/models/kit/paint.vert"
    fragmentShader: "qrc:/Vellocarta/models/kit/paint.frag"
}
