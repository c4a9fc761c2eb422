pragma Singleton
import QtQuick

// The paint box of the tokens, the character and the vehicles.
QtObject {
    readonly property color white: "#fffdf7"
    readonly property color cream: "#ffeccb"
    readonly property color ink: "#2b2a3d"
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
}
