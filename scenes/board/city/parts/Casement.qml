import QtQuick
import Vellocarta

// A framed window or door on a wall that faces +z.
Group {
    id: casement

    property real width: 1.3
    property real height: 1.6
    property int lights: 2
    property color frame: Tone.white
    property color glass: Tone.glass

    Pane {
        z: 0.08
        width: casement.width / casement.lights - 0.12
        height: casement.height
        grid: [casement.lights, 1, 1]
        spacing: [casement.width / casement.lights, 0, 0]
        color: casement.glass
    }
    Pane { y: -0.2; z: 0.04; width: casement.width + 0.26; height: casement.height + 0.4; color: casement.frame }
}
