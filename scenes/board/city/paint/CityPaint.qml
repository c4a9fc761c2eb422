import QtQuick
import QtQuick3D
import Vellocarta

// Paint on which the island's baked shadows fall.
CustomMaterial {
    id: paint

    required property Texture shadows
    readonly property ShadeMap map: paint.shadows.textureData as ShadeMap

    property TextureInput shade: TextureInput { texture: paint.shadows }
    property vector3d sun: Daylight.sun
    property vector3d shadeBounds: Qt.vector3d(paint.map.width, paint.map.floor, paint.map.ceiling)

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "qrc:/Vellocarta/board/city/paint/city.vert"
    fragmentShader: "qrc:/Vellocarta/board/city/paint/city.frag"
}
