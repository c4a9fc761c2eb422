import QtQuick
import Vellocarta

// One room of the lobby's lists, as either a game that waits for players or one that is under way.
Item {
    id: entry

    component Summary: Row {
        id: summary

        property color ink: Theme.ink

        x: Theme.gap
        height: parent.height
        spacing: Theme.smallGap

        Icon { anchors.verticalCenter: parent.verticalCenter; sprite: "group"; size: 48; color: summary.ink }
        Label { objectName: "TXT_Slots"; width: 84; height: summary.height; color: summary.ink }
        Label {
            objectName: "TXT_ServerName"
            width: summary.width - 48 - 84 - 2 * summary.spacing
            height: summary.height
            color: summary.ink
            bold: true
            elide: Text.ElideRight
        }
    }

    width: entry.parent ? entry.parent.width : 0
    height: waiting.visible ? 144 : 96

    Behaviour { id: view; type: "PhotonRoom" }

    Rectangle {
        id: waiting
        objectName: "Waiting"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.mist

        Summary { width: (password.visible ? password.x : join.x) - 2 * Theme.gap }

        InputBox {
            id: password
            objectName: "INPT_Password"
            anchors.right: join.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 280
            placeholderKey: "RoomPassword"
            echoMode: TextInput.Password
            onAccepted: view.send("OnButtonClick", join)
        }

        PushButton {
            id: join
            objectName: "BTN_Join"
            anchors.right: parent.right
            anchors.rightMargin: Theme.smallGap
            anchors.verticalCenter: parent.verticalCenter
            width: 280
            key: "JoinGame"
            symbol: password.visible ? "lock" : "login"
            color: Theme.leaf
        }
    }

    Rectangle {
        objectName: "InProgress"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.sand

        Summary { width: entry.width - 2 * Theme.gap; ink: Theme.softInk }
    }
}
