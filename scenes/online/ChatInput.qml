import QtQuick
import Vellocarta

// A chat's input with its send button. Return sends too, and leaves the field ready for the next line.
Item {
    id: row

    implicitHeight: Theme.touch

    InputBox {
        id: input
        objectName: "INPT_Chat"
        anchors.left: parent.left
        anchors.right: send.left
        anchors.rightMargin: Theme.smallGap
        anchors.verticalCenter: parent.verticalCenter
        maximumLength: 140
        placeholderKey: "TypeMessage"
        Keys.onReturnPressed: send.clicked()
        Keys.onEnterPressed: send.clicked()
    }

    IconButton { id: send; objectName: "BTN_Send"; anchors.right: parent.right; symbol: "send"; color: Theme.sea }
}
