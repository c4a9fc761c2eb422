pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A large button for one kind of game, with a few tokens standing on it.
Pressable {
    id: button

    property color color
    property string symbol
    property alias titleKey: title.key
    property alias descriptionKey: description.key
    /// The tokens to show, which get the players' colours in order.
    property var tokens: []

    ButtonFace {
        id: face
        control: button
        color: button.color
        radius: Theme.cardRadius

        Rectangle {
            id: stage
            x: 20; y: 20
            width: parent.width - 40
            height: 350
            radius: Theme.radius
            color: Theme.haze

            ItemWhenDrawn {
                wanted: button.visible

                Showcase {
                    width: stage.width
                    height: stage.height
                    target: Qt.vector3d(0, 3.2, 0)
                    distance: 25
                    heading: 0
                    elevation: 14

                    Repeater3D {
                        model: button.tokens.length

                        TokenModel {
                            required property int index
                            x: -5.7 * (index - (button.tokens.length - 1) / 2)
                            eulerRotation.y: 28
                            name: button.tokens[index]
                            color: Qt.lighter(Theme.playerColors[index], 1.25)
                        }
                    }
                }
            }

            Icon { x: 20; y: 16; sprite: button.symbol; size: 64; color: Theme.sea }
        }

        Label {
            id: title
            x: Theme.padding
            y: stage.y + stage.height + 28
            width: parent.width - 2 * x
            heading: true
            size: Theme.titleSize
            color: face.ink
            horizontalAlignment: Text.AlignHCenter
        }

        Paragraph {
            id: description
            anchors.top: title.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            x: title.x
            width: title.width
            size: 34
            color: face.ink
        }
    }
}
