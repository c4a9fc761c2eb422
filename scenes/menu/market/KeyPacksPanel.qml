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

                    // The bunch grows with the pack: the keys hang on one ring and fan out from it like a hand of
                    // cards, each cut out of the ones behind by a rim in the colour of the disc.
                    Repeater {
                        model: pack.index + 1

                        Item {
                            id: key
                            required property int index
                            readonly property real fromMiddle: key.index - pack.index / 2
                            x: 118; y: 84
                            width: 160; height: 160
                            // Round the middle of the bow.
                            transform: Rotation { origin.x: 80; origin.y: 122; angle: 24 * key.fromMiddle }

                            Icon { anchors.centerIn: parent; size: 184; rotation: -90; sprite: "vpn_key"; color: "#FFEDB8" }
                            Icon {
                                anchors.centerIn: parent
                                size: 160
                                rotation: -90
                                sprite: "vpn_key"
                                color: Qt.darker("#F5A800", 1 + 0.08 * Math.abs(key.fromMiddle))
                            }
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
