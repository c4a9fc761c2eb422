pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The game's name as a row of toy letters, over a ribbon in the colours of the street groups.
Item {
    id: logo

    property string name: "Vellocarta"
    property int size: 170

    implicitWidth: letters.width
    implicitHeight: logo.size * 1.45

    Row {
        id: letters
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: logo.name.length

            Item {
                id: letter

                required property int index
                /// -1 at the first letter, 1 at the last.
                readonly property real along: 2 * index / (logo.name.length - 1) - 1

                y: logo.size * 0.1 * letter.along * letter.along
                width: logo.size * 0.02 + metrics.advanceWidth
                height: logo.size * 1.15
                rotation: 5 * letter.along

                TextMetrics {
                    id: metrics
                    text: logo.name[letter.index]
                    font.family: Theme.headingFont
                    font.pixelSize: logo.size
                    font.bold: true
                }

                // Copies in a ring and then downwards give the letter its outline and its depth.
                Repeater {
                    model: 25

                    Text {
                        required property int index
                        readonly property bool isFace: index === 24
                        readonly property real reach: isFace ? 0 : logo.size * 0.045

                        x: reach * Math.cos(index * Math.PI / 6)
                        y: reach * Math.sin(index * Math.PI / 6) + (index < 12 ? logo.size * 0.06 : 0)
                        text: metrics.text
                        textFormat: Text.PlainText
                        font: metrics.font
                        renderTypeQuality: Text.HighRenderTypeQuality
                        color: !isFace ? "#124A80" : letter.index === 0 ? Theme.sun : Theme.white
                    }
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: logo.size * 0.05

        Repeater {
            model: ["#00A2AF", "#FFBD25", "#D283BA", "#FF8B24", "#63BF47", "#B45F28", "#FF6349", "#724FAD"]

            Rectangle {
                required property color modelData
                width: logo.size * 0.42
                height: logo.size * 0.13
                radius: height / 2
                color: modelData
                border.width: logo.size * 0.022
                border.color: Theme.white
            }
        }
    }
}
