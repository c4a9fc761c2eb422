import QtQuick
import Vellocarta

// A pitched roof with its gables towards +z and -z, laid in overlapping courses.
Group {
    id: roof

    property real width: 8
    property real depth: 8
    property real rise: 3
    property real eaves: 0.6
    property int courses: 3
    property color gable: Tone.cream

    // The upper edge of one slope, from the eaves to the ridge.
    readonly property var slope: {
        const reach = roof.width / 2 + roof.eaves, points = []
        const at = (share, lift) => [reach * share, roof.rise * (1 - reach * share * 2 / roof.width) + lift]
        points.push(at(1, 0))
        for (let course = roof.courses; course > 0; --course)
            points.push(at(course / roof.courses, 0.45), at((course - 1) / roof.courses, course > 1 ? 0.22 : 0.4))
        return points
    }

    color: Tone.tile

    Extrusion { outline: roof.slope.concat([[0, roof.rise]]); depth: roof.depth + 2 * roof.eaves; mirror: "x"; flat: true }
    Box { size: [roof.width, roof.rise, roof.depth]; taper: [0, 1]; color: roof.gable }
}
