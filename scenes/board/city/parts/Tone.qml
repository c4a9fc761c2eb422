pragma Singleton
import QtQuick

// The paints of the city. They are softer than the colours of groups and players, which must stand out.
QtObject {
    readonly property color white: "#fffdf7"
    readonly property color cream: "#fff0d4"
    readonly property color sand: "#f7e2b0"
    readonly property color stone: "#e6dccb"
    readonly property color paving: "#efe7d8"
    readonly property color concrete: "#c9ccd2"
    readonly property color steel: "#9aa7b8"
    readonly property color asphalt: "#76809a"
    readonly property color slate: "#56627f"
    readonly property color ink: "#2e3752"

    readonly property color brick: "#d4714f"
    readonly property color tile: "#ea7d55"
    readonly property color wood: "#c9915a"
    readonly property color darkWood: "#8a5a3b"

    readonly property color glass: "#5f9fd6"
    readonly property color paleGlass: "#a8def5"
    readonly property color lamplight: "#ffe08a"
    readonly property color water: "#5ed3ee"

    readonly property color grass: "#9fd468"
    readonly property color lawn: "#b4e07a"
    readonly property color leaf: "#5fb955"
    readonly property color darkLeaf: "#389660"
    readonly property color blossom: "#ffb3cb"

    readonly property color red: "#f2584a"
    readonly property color orange: "#ff9a3c"
    readonly property color yellow: "#ffcb45"
    readonly property color gold: "#ffc531"
    readonly property color green: "#58b84e"
    readonly property color teal: "#22b2b8"
    readonly property color blue: "#3f86dc"
    readonly property color navy: "#2f4f8f"
    readonly property color purple: "#8560c9"
    readonly property color pink: "#f088bd"

    readonly property var festive: [red, yellow, teal, pink, blue, orange]
}
