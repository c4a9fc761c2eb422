pragma Singleton
import QtQuick

// The paint box of the tokens, the character and the vehicles.
QtObject {
    readonly property color white: "#fffdf7"
    readonly property color cream: "#ffeccb"
    readonly property color ink: "#2b2a3d"
    readonly property color feathers: "#343a56"
    readonly property color tyre: "#3d3f52"
    readonly property color steel: "#dfe6f0"
    readonly property color gold: "#ffcf4a"
    readonly property color orange: "#ff8f2e"
    readonly property color coral: "#ff5d5d"
    readonly property color blush: "#ff9fae"
    readonly property color wood: "#c98a4f"
    readonly property color leaf: "#62bd55"
    readonly property color glass: "#8fdcff"
    readonly property color lamp: "#fff3b0"

    // The players' colours are dark enough to be read as text. On a toy they shine in the same hue.
    function vivid(color: color): color {
        return color.hsvSaturation < 0.6 ? color : Qt.hsva(color.hsvHue, 0.84, 0.5 + 0.52 * Math.min(color.hsvValue + (color.b > color.g ? 0.25 : 0), 0.96), 1)
    }
}
