import QtQuick
import Vellocarta

// A numeric keypad over the whole of its window. A tap on the display lets a keyboard type into it.
Rectangle {
    objectName: "Calculator"
    anchors.fill: parent
    color: Theme.dimmer
    Scene.active: false

    Behaviour { type: "Calculator" }
    Behaviour { type: "CalculatorView" }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Card {
        anchors.centerIn: parent
        width: keys.width + 2 * Theme.padding
        height: column.height + 2 * Theme.margin

        Column {
            id: column
            x: Theme.padding
            y: Theme.margin
            spacing: Theme.gap

            Label {
                width: keys.width - Theme.touch
                height: 64
                key: "KeypadTitle"
                heading: true
                size: Theme.buttonSize
            }

            InputBox {
                objectName: "INPUT_Money"
                width: keys.width
                height: Theme.touch
                color: "transparent"
                selectByMouse: false
                inputMethodHints: Qt.ImhDigitsOnly
                onAccepted: confirm.clicked()

                Label {
                    objectName: "TXT_MoneyValueShow"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    bold: true
                    size: Theme.titleSize + 12
                    horizontalAlignment: Text.AlignRight
                }
            }

            Grid {
                id: keys
                columns: 3
                spacing: Theme.smallGap

                Repeater {
                    model: [1, 2, 3, 4, 5, 6, 7, 8, 9, "C", 0, "Back"]

                    PushButton {
                        id: key

                        required property var modelData
                        readonly property bool isDigit: typeof key.modelData === "number"

                        objectName: (key.isDigit ? "BTN_N" : "BTN_") + key.modelData
                        width: 190
                        color: key.isDigit ? Theme.mist : Theme.sand
                        size: Theme.titleSize
                        caption: key.modelData === "Back" ? "" : key.modelData
                        symbol: key.modelData === "Back" ? "backspace" : ""
                    }
                }
            }

            PushButton {
                id: confirm
                objectName: "BTN_Bet"
                width: keys.width
                key: "OK"
                color: Theme.sun
            }
        }

        IconButton {
            objectName: "BTN_Exit"
            x: parent.width - width - 20
            diameter: 76
            symbol: "close"
            color: Theme.sand
        }
    }
}
