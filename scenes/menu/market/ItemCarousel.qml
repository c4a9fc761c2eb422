pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// The row of tokens and, far below it, the row of dice, with the camera that slides along them.
View3D {
    id: carousel

    readonly property real spacing: 9.5
    /// How much of the row shows from top to bottom, in its own units.
    readonly property real viewHeight: 12.2

    function step(direction: int) {
        slider.send("Step", direction);
    }

    function isInView(item: Node): bool {
        return Scene.drawn && carousel.visible && Math.abs(item.scenePosition.y - lens.y) < 30
            && Math.abs(item.x - lens.x) < 4.2 * carousel.spacing;
    }

    camera: lens
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
    }

    Node {
        id: tokens

        Repeater3D {
            model: 14

            CarouselItem {
                id: token
                required property int index
                x: index * carousel.spacing
                itemId: index
                inView: carousel.isInView(token)
            }
        }
    }

    // The pips' seven colours share the first column and the numerals' the second; all but one wait above.
    Node {
        id: dice
        y: -200

        Repeater3D {
            model: 21

            CarouselItem {
                id: die
                required property int index
                readonly property bool hasVariants: index < 14
                x: (hasVariants ? Math.floor(index / 7) : index - 12) * carousel.spacing
                y: colorDice === 0 ? 0 : 50
                isDie: true
                itemId: index
                colorGroup: !hasVariants ? "" : index < 7 ? "Base" : "Number"
                colorDice: hasVariants ? index % 7 : 0
                inView: carousel.isInView(die)
            }
        }
    }

    PerspectiveCamera {
        id: lens
        objectName: "CustomizationCamera"
        z: 70
        eulerRotation.x: -11
        fieldOfView: 2 * Math.atan(carousel.viewHeight / 2 / lens.z) * 180 / Math.PI
        clipNear: 20
        clipFar: 140

        Behaviour {
            id: slider
            type: "CustomizationCamera"
            startsEnabled: false
            readonly property Node tokensParent: tokens
            readonly property Node diceParent: dice
            readonly property real spacing: carousel.spacing
            readonly property real verticalOffset: 17.9
            /// Units of the row for a pixel of a screen 1920 wide.
            readonly property real dragSpeed: carousel.viewHeight / carousel.height * carousel.width / 1920
        }
    }

    MouseArea {
        objectName: "CarouselSurface"
        anchors.fill: parent
        onPressed: slider.send("Grab")
        onWheel: wheel => carousel.step(wheel.angleDelta.y < 0 ? 1 : -1)
    }
}
