pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The seven colours of the dice that have variants.
Card {
    id: colours

    property int current: 0

    width: swatches.width + 2 * Theme.smallGap
    height: Theme.touch
    radius: height / 2
    lift: 6

    Row {
        id: swatches
        anchors.centerIn: parent

        Repeater {
            model: [["White", "#FFFFFF"], ["Black", "#2B2F3C"], ["Blue", "#2F86F0"], ["Red", "#E5433C"],
                    ["Yellow", "#FFC83D"], ["Green", "#35B05C"], ["Purpure", "#8B5CD6"]]

            Pressable {
                id: swatch

                required property int index
                required property var modelData

                objectName: "BTN_" + modelData[0]
                width: Theme.touch
                height: Theme.touch

                Rectangle {
                    anchors.centerIn: parent
                    width: swatch.down ? 72 : 84
                    height: width
                    radius: width / 2
                    color: swatch.modelData[1]
                    border { width: 4; color: Theme.line }

                    Icon { anchors.centerIn: parent; visible: swatch.index === colours.current; sprite: "check"; color: Theme.inkOn(swatch.modelData[1]) }
                }
            }
        }
    }
}
