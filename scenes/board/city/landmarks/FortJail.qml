import QtQuick
import Vellocarta

// An old fort around a railed yard, where the prisoners stand. Visitors stay outside the rails.
Group {
    id: fort

    readonly property color wall: "#c4bfcc"

    Group {
        color: fort.wall

        Cone { at: [-7.4, 10.2, -7.4]; radius: 2.8; height: 3.6; sides: 8; flat: true; color: Tone.orange }
        FortTurret { at: [-7.4, 0, -7.4]; radius: 3.2; height: 9.6 }
        FortTurret { places: [[8.2, 0, -7.4], [-7.4, 0, 8.2]] }
        Group {
            places: [[0.6, 0, -7.4], [-7.4, 0, 0.6, 90]]

            Box { at: [0, 4.4, 2.2]; size: [1, 0.7, 0.5]; grid: [6, 1, 1]; spacing: [1.9, 0, 0]; mirror: "z" }
            Casement { at: [0, 1.6, 2.45]; width: 1.5; height: 1.6; lights: 4; grid: [3, 1, 1]; spacing: [3.3, 0, 0]; ring: 2; frame: Tone.white; glass: Tone.ink }
            Patch { y: 4.43; width: 12; depth: 3.8; color: Tone.slate }
            Box { size: [12, 4.4, 4.9] }
        }
    }
    Group {
        color: Tone.ink
        places: [[2.9, 0, 10.3], [10.3, 0, 2.9, 90]]

        Railing { length: 14.8; height: 4.2; posts: 11; color: Tone.ink }
        Box { y: 3.3; size: [14.8, 0.16, 0.16] }
        Box { size: [15.2, 0.6, 0.7]; color: fort.wall }
    }
    Group {
        at: [10.3, 0, 10.3]

        Sphere { y: 5.1; radius: 0.55; sides: 8; color: Tone.lamplight; glow: 1 }
        Box { size: [1, 4.6, 1]; color: fort.wall }
    }
    Patch { at: [3.25, 0, 3.25]; width: 5.8; depth: 5.8; round: 0.6; grid: [2, 1, 2]; spacing: [6.2, 0, 6.2]; color: "#ffb866" }
    CornerPlot { color: Tone.stone }
}
