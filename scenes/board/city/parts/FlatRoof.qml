import QtQuick
import Vellocarta

// A deck behind a parapet, for walls of the given width and depth.
Group {
    id: roof

    property real width: 10
    property real depth: 8
    property color deck: Tone.concrete

    function corners(margin: real): var {
        const x = roof.width / 2 + margin, z = roof.depth / 2 + margin
        return [[-x, -z], [x, -z], [x, z], [-x, z]]
    }

    color: Tone.white

    Slab { outline: roof.corners(0.25); holes: [roof.corners(-0.35)]; height: 0.6 }
    Box { y: 0.1; size: [roof.width, 0, roof.depth]; color: roof.deck }
}
