pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The four packs of keys.
Item {
    width: 1704
    height: 640

    ScrollBox {
        objectName: "KeysScroll"
        anchors.fill: parent

        Row {
            spacing: 40
            bottomPadding: Theme.gap

            Repeater {
                model: [[10, "0.99"], [20, "1.79"], [50, "3.99"], [100, "6.99"]]

                Card {
                    id: pack

                    required property int index
                    required property var modelData

                    width: 396
                    height: 600

                    Rectangle { x: 58; y: 44; width: 280; height: 280; radius: 140; color: "#FFEDB8" }

                    // The bunch grows with the pack.
                    Repeater {
                        model: pack.index + 1

                        Icon {
                            required property int index
                            readonly property real fromMiddle: index - pack.index / 2
                            x: 118 + 20 * fromMiddle
                            y: 104 + 38 * fromMiddle
                            size: 160
                            rotation: -28
                            sprite: "vpn_key"
                            color: Qt.darker("#F5A800", 1 + 0.12 * (pack.index - index))
                        }
                    }

                    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 346; caption: "× " + pack.modelData[0]; heading: true; size: 68 }

                    PushButton {
                        readonly property string productSuffix: pack.modelData[0] + "keys"
                        objectName: "BTN_" + productSuffix
                        x: 32; y: 450
                        width: parent.width - 64
                        caption: pack.modelData[1]
                        symbol: "attach_money"
                        color: Theme.sun
                    }
                }
            }
        }
    }
}
