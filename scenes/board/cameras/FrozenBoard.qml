import QtQuick
import Qt5Compat.GraphicalEffects
import Vellocarta

// A small, blurred picture of the 3D view that stands in for it behind windows.
Item {
    id: frozen

    required property Item view
    // A close-up is on: the view is drawn after all, and the picture is taken when that is over.
    property bool interrupted: false
    property point pictureSize: Qt.point(1, 1)
    readonly property bool covers: frozen.visible && !frozen.interrupted

    Scene.active: false

    // Made anew for every freeze, since a picture that is not live is taken once, when it is made.
    Loader {
        anchors.fill: parent
        active: Scene.drawn && frozen.covers
        sourceComponent: Item {
            ShaderEffectSource {
                id: picture
                sourceItem: frozen.view
                live: false
                // Which also spares the renderer the whole 3D scene.
                hideSource: true
                textureSize: Qt.size(frozen.pictureSize.x, frozen.pictureSize.y)
                visible: false
            }
            // Blurred while small, then stretched.
            FastBlur {
                id: blur
                width: frozen.pictureSize.x
                height: frozen.pictureSize.y
                source: picture
                radius: frozen.pictureSize.y / 12
            }
            ShaderEffectSource {
                anchors.fill: parent
                sourceItem: blur
                hideSource: true
                smooth: true
            }
        }
    }
}
