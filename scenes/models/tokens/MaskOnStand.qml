import QtQuick
import Vellocarta

// A theatre mask with ribbons on a small stand. The children are its features, drawn around the middle of the face.
Group {
    id: mask

    property color faceColor
    property real tilt
    default property alias features: face.shapes

    shapes: [
        Lathe { profile: [[1.2, 0], [1.1, 0.25], [0.25, 0.45], [0.2, 1.6]]; sides: 14; color: ToyColors.gold; metal: 1 },
        Group {
            id: face
            y: 3.7; turn: [10, 0, mask.tilt]; color: ToyColors.ink
            Extrusion {
                outline: [[0, -3], [2, -1.3], [2.3, 2.7], [0, 2], [-2.3, 2.7], [-2, -1.3]]
                round: 1.2; roundSteps: 5; depth: 1.1; bevel: 0.45; bevelSteps: 3; color: mask.faceColor; metal: 0.55
                Blob { at: [0, -0.05, -0.5]; turn: [14, 0, 0]; stretch: [0.34, 0.6, 0.42]; sides: 12 }
            }
            Group {
                mirror: "x"; color: "white"; tinted: true
                Sphere { at: [2.15, 1, 0]; radius: 0.4; sides: 10 }
                Tube { path: [[2.2, 1, 0], [2.9, 0.4, 0], [2.2, -0.5, 0.1], [2.8, -1.3, 0], [2.3, -2.1, 0]]; radius: 0.19; smooth: 2; rounded: true }
            }
            Tube { path: [[-2, 1, 0.2], [-1.4, 1, 1.5], [1.4, 1, 1.5], [2, 1, 0.2]]; radius: 0.22; smooth: 2; color: "white"; tinted: true }
        }
    ]
}
