import QtQuick
import QtQuick3D
import Vellocarta

// The baked soft shadow of a Figure on level ground. Put it beside the figure, under the same parent.
Model {
    id: shadow

    required property Figure caster
    property alias level: baked.level
    property alias ground: baked.ground
    property alias softness: baked.softness
    property real strength: 0.42
    // For a figure that moves or turns: the shadow falls straight down and need not be baked again.
    property bool overhead: false

    // Just clear of the ground, so that the two do not flicker.
    position: caster.position.plus(Qt.vector3d(0, 0.05, 0))
    rotation: caster.rotation
    scale: caster.scale
    visible: caster.visible

    // Qt 6.4 corrupts the heap unless a texture is destroyed before the material that reads it, so it comes first.
    Texture {
        id: bakedPicture
        textureData: baked.picture
        tilingModeHorizontal: Texture.ClampToEdge
        tilingModeVertical: Texture.ClampToEdge
    }

    geometry: ShadowMesh { id: baked; caster: shadow.caster.mesh }
    materials: CustomMaterial {
        property real strength: shadow.strength
        property TextureInput picture: TextureInput { texture: bakedPicture }

        shadingMode: CustomMaterial.Unshaded
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        vertexShader: "qrc:/Vellocarta/models/kit/shadow.vert"
        fragmentShader: "qrc:/Vellocarta/models/kit/shadow.frag"
    }

    Component.onCompleted: if (!overhead) baked.sun = mapDirectionFromScene(Daylight.sun)
}
