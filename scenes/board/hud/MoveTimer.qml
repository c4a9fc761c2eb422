pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The seconds left for an online move, inside a ring of beads that go out one by one.
Item {
    id: timer
    objectName: "IMG_Timer"

    property color color

    Scene.active: false

    Item {
        id: ring
        objectName: "IMG_TimerValue"

        property real fillAmount: 1
        readonly property int beads: 20
        readonly property int lit: Math.ceil(ring.fillAmount * ring.beads)

        anchors.centerIn: parent

        Repeater {
            model: Scene.drawn ? ring.beads : 0

            Rectangle {
                required property int index
                readonly property real angle: 2 * Math.PI * index / ring.beads

                x: (timer.width / 2 - 7) * Math.sin(angle) - width / 2
                y: -(timer.width / 2 - 7) * Math.cos(angle) - width / 2
                width: 8
                height: width
                radius: width / 2
                color: index < ring.lit ? timer.color : Theme.disabled
            }
        }
    }

    Label {
        objectName: "TXT_Timer"
        anchors.centerIn: parent
        bold: true
        size: 32
        color: ring.fillAmount < 0.18 ? Theme.coral : Theme.ink
    }
}
