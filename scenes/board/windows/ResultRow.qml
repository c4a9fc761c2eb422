pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vellocarta

// One place of the results.
Rectangle {
    id: row

    readonly property bool isWinner: result.look === "winner"
    readonly property bool _isOut: result.look === "lost" || result.look === "lostHere"
    readonly property color _ink: row.isWinner ? Theme.inkOn(result.playerColor)
                                : row._isOut ? Theme.softInk : Theme.legible(result.playerColor)

    Layout.fillWidth: true
    implicitHeight: row.isWinner ? 124 : 96
    radius: Theme.smallRadius + 4
    color: row.isWinner ? result.playerColor : result.look === "lostHere" ? Theme.line : Theme.white
    border { width: row.isWinner ? 0 : 2; color: Theme.line }

    Behaviour {
        id: result
        type: "PlayerResultView"

        /// "winner", "usual", or for a player who is out of a game that goes on, "lost" or "lostHere".
        property string look: "usual"
        property color playerColor: Theme.ink
        /// The gems that the place earns; empty for none.
        property string reward
    }

    Rectangle {
        objectName: "IMG_Shadow"
        z: -1
        y: 8
        width: row.width
        height: row.height
        radius: row.radius
        visible: row.isWinner
        color: Qt.darker(result.playerColor, 1.35)
    }

    Row {
        id: leader

        property real fillAmount: 1

        anchors { right: tail.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter; verticalCenterOffset: 14 }
        layoutDirection: Qt.RightToLeft
        spacing: 8

        Behaviour { type: "ScalerLine"; property Item watched: name }

        Repeater {
            model: Math.max(0, Math.floor(leader.fillAmount * (tail.x - name.x - name.contentWidth - 2 * Theme.gap) / 13))

            Rectangle { width: 5; height: 5; radius: 2.5; color: row._ink; opacity: 0.4 }
        }
    }

    Label {
        objectName: "TXT_Number"
        x: Theme.gap + 4
        height: row.height
        heading: true
        size: Theme.buttonSize
        color: row._ink
    }

    Label {
        id: name
        objectName: "TXT_Name"
        x: 88
        width: tail.x - x - Theme.smallGap
        height: row.height
        bold: true
        size: row.isWinner ? 46 : 40
        color: row._ink
    }

    Column {
        id: tail
        anchors { right: parent.right; rightMargin: Theme.gap + 4; verticalCenter: parent.verticalCenter }

        Label { objectName: "TXT_Money"; anchors.right: parent.right; bold: true; size: 40; color: row._ink }

        Row {
            objectName: "Reward"
            anchors.right: parent.right
            visible: result.reward !== ""
            spacing: 6

            Icon { anchors.verticalCenter: parent.verticalCenter; sprite: "diamond"; size: 34; color: row._ink }
            Label { objectName: "TXT_Reward"; caption: result.reward; bold: true; size: Theme.smallSize; color: row._ink }
        }
    }
}
