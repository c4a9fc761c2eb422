pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The players' money and its badges, for the windows that take the status bar's place.
Row {
    id: bar
    objectName: "TopDelta"

    /// False leaves only the badges.
    property bool showsMoney

    spacing: Theme.smallGap

    TopDeltaPurse { objectName: "Blue"; showsMoney: bar.showsMoney; playerColor: Theme.playerColors[0] }
    TopDeltaPurse { objectName: "Red"; showsMoney: bar.showsMoney; playerColor: Theme.playerColors[1] }
    TopDeltaPurse { objectName: "Green"; showsMoney: bar.showsMoney; playerColor: Theme.playerColors[2] }
    TopDeltaPurse { objectName: "Yellow"; showsMoney: bar.showsMoney; playerColor: Theme.playerColors[3] }
}
