import QtQuick
import Vellocarta

// The seconds that are left for a decision online, over a bar that runs down.
Item {
    id: timer

    property int seconds
    /// The share of the time that is left.
    property real fillAmount: 1
    /// The decision is that of the person at this device, who is warned when time runs short.
    property bool local: false

    readonly property color _color: !timer.local ? Theme.softInk : timer.fillAmount < 0.25 ? Theme.coral : Theme.leaf

    objectName: "Timer"
    width: 104
    height: 68

    Icon {
        y: 6
        sprite: "timer"
        size: 40
        color: timer._color
    }

    Label {
        objectName: "TXT_Timer"
        anchors.right: parent.right
        height: 52
        caption: timer.seconds
        bold: true
        size: Theme.buttonSize
        color: timer._color
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: timer.width
        height: 12
        radius: 6
        color: Theme.line

        Rectangle {
            objectName: "IMG_Timer"
            width: parent.width * timer.fillAmount
            height: parent.height
            radius: parent.radius
            color: timer._color
        }
    }
}
