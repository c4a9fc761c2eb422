import QtQuick
import Vellocarta

// The marks and the trim of one face of a die. It lies in the xy plane and looks along -z.
Group {
    id: face

    required property int value
    required property var style
    readonly property real reach: style.trim === "frame" ? 0.41 : 0.46
    readonly property var layouts: [
        [[0, 0]],
        [[-1, -1], [1, 1]],
        [[-1, -1], [0, 0], [1, 1]],
        [[-1, -1], [-1, 1], [1, -1], [1, 1]],
        [[-1, -1], [-1, 1], [0, 0], [1, -1], [1, 1]],
        [[-1, -1], [-1, 0], [-1, 1], [1, -1], [1, 0], [1, 1]]
    ]
    readonly property var pips: Array.from(layouts[value - 1], ([x, y]) => [x * reach, y * reach, 0, 0, value === 1 ? 1.6 : 1])

    Group {
        color: face.style.ink; glow: 0.45
        Lettering { visible: face.style.marks === "numerals"; text: face.value; height: 1.1; depth: 0.02; curveSteps: 3 }
        Group {
            places: face.pips; turn: [-90, 0, 0]
            Sphere { visible: face.style.marks === "pips"; radius: 0.2; stretch: [1, 0.2, 1]; dome: true; sides: 14 }
            Cylinder { visible: face.style.marks === "gems"; radius: 0.205; topRadius: 0.11; height: 0.06; sides: 8; flat: true; metal: 0.4 }
            Lathe {
                visible: face.style.marks === "coins"; metal: 0.5; sides: 14
                profile: [[0.21, 0], [0.2, 0.05], [0.16, 0.05], [0.14, 0.025], [0, 0.025]]
            }
        }
    }
    Group {
        color: face.style.accent ?? "white"
        Group {
            visible: face.style.trim === "frame"; ring: 4; ringAxis: "z"; metal: 0.6
            Tube { path: [[-0.62, 0.72, 0], [0.62, 0.72, 0], [0.72, 0.62, 0]]; radius: 0.035; sides: 6 }
        }
        Repeat {
            visible: face.style.trim === "grain"; model: 6
            Tube {
                required property int index
                stretch: [1, 1, 0.1]; sides: 4; smooth: 2
                path: Array.from({ length: 5 }, (_, i) => [i * 0.39 - 0.78, index * 0.26 - 0.65 + 0.08 * Math.sin(i * 1.7 + index * 0.6 + face.value),
                                                0, i % 4 ? 0.04 + 0.02 * Math.sin(index * 5 + i) : 0.005])
            }
        }
        Group {
            visible: face.style.trim === "facets"; z: -0.004; ring: 4; ringAxis: "z"; metal: 0.3
            colors: ["#f0fdff", "#9fe0ff", "#d9d4ff", "#c4fff3"]
            Extrusion { outline: [[0, 0], [0.74, 0], [0.3, 0.3]]; depth: 0 }
            Extrusion { outline: [[0.74, 0], [0.74, 0.74], [0.3, 0.3]]; depth: 0; color: "#8ed2fa" }
            Extrusion { outline: [[0, 0.74], [0.3, 0.3], [0.74, 0.74]]; depth: 0; color: "#e3f9ff" }
        }
        Group {
            visible: face.style.trim === "circuit"; ring: 4; ringAxis: "z"; glow: 0.8
            Tube { path: [[-0.7, 0.75, 0], [0.05, 0.75, 0], [0.2, 0.6, 0], [0.2, 0.3, 0]]; radius: 0.02; sides: 4 }
            Box { at: [-0.72, 0.75, 0]; size: [0.09, 0.09, 0.03]; centered: true }
        }
    }
}
