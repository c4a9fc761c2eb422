pragma ComponentBehavior: Bound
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

    ItemWhenDrawn {
        Item {
            width: frozen.width
            height: frozen.height
            visible: frozen.covers

            ShaderEffectSource {
                id: picture
                sourceItem: frozen.covers ? frozen.view : null
                live: false
                // Which spares the renderer the whole 3D scene.
                hideSource: true
                textureSize { width: frozen.pictureSize.x; height: frozen.pictureSize.y }
                visible: false
                onSourceItemChanged: picture.scheduleUpdate()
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
