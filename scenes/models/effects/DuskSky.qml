pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// An evening sky around the origin, against which fireworks show.
Figure {
    id: sky

    readonly property int bands: 48
    readonly property real radius: 620
    readonly property real bandHeight: 5
    // From the horizon upwards.
    readonly property var colors: ["#ffd9a0", "#ff9f8a", "#b56cb4", "#54479c", "#262a6b", "#171c4d"]

    function colorAt(share: real): color {
        const place = share ** 0.85 * (colors.length - 1), below = Math.floor(place)
        return Qt.tint(colors[below], Qt.alpha(colors[below + 1], place - below))
    }

    Repeat {
        y: -sky.bandHeight * 2; glow: 1; model: sky.bands

        Lathe {
            required property int index

            sides: 16
            color: sky.colorAt(index / sky.bands)
            // Downwards, so that it faces in. The last band closes the dome.
            profile: [[index + 1 < sky.bands ? sky.radius : 0, (index + 1) * sky.bandHeight], [sky.radius, index * sky.bandHeight]]
        }
    }
}
