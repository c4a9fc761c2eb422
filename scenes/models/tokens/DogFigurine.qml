import QtQuick
import Vellocarta

// A sitting puppy with long ears.
Group {
    id: dog

    readonly property color fur: "#e6a55e"
    readonly property color darkFur: "#8f5632"

    color: fur
    Blob { at: [0, 1.5, 0.4]; turn: [-15, 0, 0]; stretch: [1.3, 1.7, 1.3] }
    Blob { at: [0, 1.7, -0.35]; stretch: [0.8, 1.15, 0.7]; sides: 12; color: ToyColors.white }
    Tube { path: [[0, 0.6, 1.4, 0.35], [0, 0.9, 2.3, 0.3], [0.3, 2.1, 2.4, 0.18]]; smooth: 2; rounded: true; color: dog.darkFur }
    Group {
        mirror: "x"
        Blob { at: [1.05, 0.75, 0.6]; stretch: [0.65, 0.8, 0.95]; sides: 12 }
        Tube { path: [[0.65, 2, -0.45], [0.62, 0.3, -0.85]]; radius: 0.4; rounded: true }
        Blob { stretch: [0.48, 0.34, 0.6]; sides: 10; places: [[0.62, 0.28, -1.1], [1.45, 0.26, -0.15, -25]]; color: ToyColors.white }
    }
    Torus { at: [0, 2.85, 0]; turn: [-14, 0, 0]; radius: 0.95; thickness: 0.27; sides: 16; tinted: true; color: "white" }
    Blob { at: [0, 2.3, -1.15]; stretch: [0.3, 0.3, 0.1]; sides: 10; color: ToyColors.gold; metal: 1 }
    Group {
        at: [0, 4.25, -0.25]; turn: [5, 0, 9]
        Blob { stretch: [1.55, 1.4, 1.4]; sides: 20 }
        Blob { at: [0, 0.2, -0.72]; stretch: [0.4, 1.05, 0.75]; sides: 12; color: ToyColors.white }
        Blob { at: [0, -0.45, -1.2]; stretch: [0.88, 0.6, 0.8]; sides: 14; color: ToyColors.white }
        Blob { at: [0, -0.15, -1.92]; stretch: [0.34, 0.24, 0.22]; sides: 10; color: ToyColors.ink }
        Blob { at: [0, -1, -1.6]; turn: [25, 0, 0]; stretch: [0.27, 0.38, 0.12]; sides: 10; color: ToyColors.coral }
        BeadEye { at: [0.66, 0.28, -1.19]; turn: [8, -25, 0]; scale: 0.26; mirror: "x" }
        Blob { at: [1.6, -0.15, 0]; turn: [0, 0, 17]; stretch: [0.36, 1.3, 0.75]; sides: 12; mirror: "x"; color: dog.darkFur }
    }
}
