pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The picture of one side of the board as seen from the sea, at ten pixels to the unit: from the arm of the next
// corner on the left to the bend of its own on the right.
Rectangle {
    id: picture

    required property BoardCity city
    required property int corner
    readonly property var look: SquareLooks.all[picture.corner]

    width: row.width
    height: row.height
    color: "#8e97ad"

    Row {
        id: row

        CornerArm { number: (picture.corner + 10) % BoardLayout.squareCount }
        Repeater {
            model: 9

            SquareFace {
                required property int index

                square: picture.city.square(picture.corner + 9 - index)
                cell: picture.city.cell(picture.corner + 9 - index)
            }
        }
        CornerArm { number: picture.corner }
        Rectangle {
            width: 225
            height: 225
            color: picture.look.color
            clip: true

            Rectangle { x: -100; y: -100; width: 200; height: 200; radius: 100; color: Qt.tint(picture.look.color, "#b0ffffff") }
            Icon { x: 72; y: 72; size: 88; rotation: -45; sprite: picture.look.icon; color: Tone.white }
        }
    }
}
