import QtQuick
import QtQuick.Shapes

// A bright haze over the neighbours of the building in a close-up.
Shape {
    id: vignette

    // As in LandShots.
    required property real offCentre
    readonly property real subjectX: vignette.width * (1 + vignette.offCentre) / 2
    readonly property real subjectY: vignette.height * 0.54

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: vignette.subjectX
            centerY: vignette.subjectY
            centerRadius: vignette.width * 0.5
            focalX: vignette.subjectX
            focalY: vignette.subjectY

            GradientStop { position: 0.36; color: "#00f0f8ff" }
            GradientStop { position: 0.66; color: "#48f0f8ff" }
            GradientStop { position: 1; color: "#80f0f8ff" }
        }

        PathLine { x: vignette.width }
        PathLine { x: vignette.width; y: vignette.height }
        PathLine { y: vignette.height }
    }
}
