pragma Singleton
import QtQuick

// The measurements of the island. Every square has a frame of its own: its origin is where tokens
// stand, +z points out to the sea and +x against the direction of play, so that seen from its own
// side of the board a square stands upright. A corner has the frame of the side that it opens.
QtObject {
    readonly property int squareCount: 40
    readonly property real squareWidth: 16
    // Distances from the middle of the board, inside out.
    readonly property real trayEdge: 20
    readonly property real roadMiddle: 65
    readonly property real plotsEdge: 72
    readonly property real tokenLine: 100
    readonly property real boardEdge: 117

    readonly property real roadWidth: 9
    readonly property real roadCornerRadius: 14
    readonly property real seaLevel: -4
    // The waterline.
    readonly property var coast: shoreLine(8)

    // The strips of a square in its own frame, from the back to the front.
    readonly property real plotZ: -19
    readonly property real plotDepth: 18
    readonly property real bandZ: -7.75
    readonly property real bandDepth: 4.5
    readonly property real walkDepth: 11
    readonly property real plateZ: 11.25
    readonly property real plateDepth: 11.5

    // A corner's landmark stands on a square plot inside the bend of the walk.
    readonly property real cornerPlotSize: 22.5

    // By player. Blue walks ahead of Red and Green ahead of Yellow, as the heights of the hops assume.
    readonly property var slots: [Qt.vector3d(-2, 0, 2.7), Qt.vector3d(5.1, 0, 2.7),
                                  Qt.vector3d(-5.1, 0, -2.7), Qt.vector3d(2, 0, -2.7)]
    readonly property var cornerSlots: [Qt.vector3d(-8, 0, 1), Qt.vector3d(-1.5, 0, 1),
                                        Qt.vector3d(1, 0, -4.6), Qt.vector3d(1, 0, -11)]
    readonly property var prisonerSlots: [Qt.vector3d(-16.6, 0, -10.4), Qt.vector3d(-10.4, 0, -10.4),
                                          Qt.vector3d(-16.6, 0, -16.6), Qt.vector3d(-10.4, 0, -16.6)]

    readonly property vector3d presenterPosition: Qt.vector3d(0, 1.5, 38)
    readonly property vector3d winnerPosition: Qt.vector3d(0, 4.65, -42)

    // The vertical field of view for which all views are composed, on a screen of 16:9.
    readonly property real fieldOfView: 36

    // The vertical field of view that keeps a composed view whole on a screen of any shape.
    function fieldOfViewFor(aspect: real): real {
        const widening = Math.max(1, 16 / 9 / aspect)
        return Math.atan(Math.tan(fieldOfView * Math.PI / 360) * widening) * 360 / Math.PI
    }

    function isCorner(square: int): bool {
        return square % 10 === 0
    }

    // The turn about y, in degrees, of the frames of a square's side.
    function yawOf(square: int): real {
        return 180 - 90 * Math.floor(square / 10)
    }

    function turned(point: vector3d, degrees: real): vector3d {
        const sin = Math.sin(degrees * Math.PI / 180), cos = Math.cos(degrees * Math.PI / 180)
        return Qt.vector3d(point.x * cos + point.z * sin, point.y, point.z * cos - point.x * sin)
    }

    function positionOf(square: int): vector3d {
        const along = isCorner(square) ? tokenLine : (5 - square % 10) * squareWidth
        return turned(Qt.vector3d(along, 0, tokenLine), yawOf(square))
    }

    // The middle of the plot behind a square, in the square's frame.
    function plotOf(square: int): vector3d {
        const corner = -(walkDepth + cornerPlotSize) / 2
        return isCorner(square) ? Qt.vector3d(corner, 0, corner) : Qt.vector3d(0, 0, plotZ)
    }

    // The point [x, z] that lies `out` beyond the top of the island's cliff, at a bearing in degrees.
    function shore(degrees: real, out: real): var {
        const angle = degrees * Math.PI / 180, x = Math.sin(angle), z = Math.cos(angle)
        const roundedSquare = 126.5 / Math.pow(Math.pow(x, 8) + Math.pow(z, 8), 1 / 8)
        const bays = 1.2 * Math.sin(11 * angle) + 1.4 * Math.sin(17 * angle + 1)
        const reach = roundedSquare + bays + out * (1 + 0.3 * Math.sin(7 * angle + 2))
        return [x * reach, z * reach]
    }

    function shoreLine(out: real): var {
        return Array.from({ length: 90 }, (_, step) => shore(step * 4, out))
    }

    // Where a point of a square's frame lies on the board.
    function toBoard(square: int, point: vector3d): vector3d {
        return positionOf(square).plus(turned(point, yawOf(square)))
    }

    // The Euler angles of a camera at `eye` that looks at `target`.
    // By components: Qt 6.4's qmllint crashes now and then on a method called on a parameter typed vector3d.
    function anglesOfView(eye: vector3d, target: vector3d): vector3d {
        const x = eye.x - target.x, y = eye.y - target.y, z = eye.z - target.z
        const degrees = 180 / Math.PI
        return Qt.vector3d(-Math.atan2(y, Math.hypot(x, z)) * degrees, Math.atan2(x, z) * degrees, 0)
    }
}
