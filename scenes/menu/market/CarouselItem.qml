pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A token or a die in the carousel. Its model exists only while the camera is near.
Node {
    id: item

    property bool isDie: false
    property int itemId
    /// For a die with colour variants: "Base" or "Number", and its place in the palette.
    property string colorGroup
    property int colorDice: 0
    property bool inView: false

    objectName: look.modelName
    eulerRotation.y: 208

    Behaviour {
        type: "CustomizationItem"
        readonly property bool isDie: item.isDie
        readonly property int itemId: item.itemId
        readonly property string colorGroup: item.colorGroup
        readonly property int colorDice: item.colorDice
    }

    Behaviour { type: "Rotator"; startsEnabled: false; property vector3d rotationSpeed: Qt.vector3d(0, 45, 0) }

    Behaviour {
        id: look
        type: "CustomizationItem3DView"
        property string modelName
        property bool owned: false
        property bool selected: false
    }

    WhenDrawn {
        wanted: item.inView && look.modelName !== "" && !item.isDie

        TokenModel {
            scale: Qt.vector3d(0.62, 0.62, 0.62)
            detail: 1.5
            name: look.modelName
            color: look.selected ? "#2FB360" : look.owned ? "#2F86F0" : "#A9B2C0"
        }
    }

    WhenDrawn {
        wanted: item.inView && look.modelName !== "" && item.isDie

        DieModel { y: 2.15; edge: 2.4; detail: 1.5; eulerRotation: Qt.vector3d(28, 0, 22); name: look.modelName }
    }
}
