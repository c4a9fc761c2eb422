pragma Singleton
import QtQuick
import Vellocarta

// The close-ups of the land camera, by the value of its "State". Windows cover the left of the
// screen and a bar its top, so a shot holds its subject right of the middle and a little low.
QtObject {
    // `around` and `above` are the camera's bearing from the subject in degrees, `height` is the
    // height that it looks at, and `sway` how far it drifts around the subject and back.
    readonly property var usual: ({ around: -24, above: 21, distance: 42, height: 5.5, sway: 7, offCentre: 0.38 })

    // Where a building's shot differs from the usual one.
    readonly property var buildings: ({
        3: { distance: 38, height: 4.5 },
        5: { distance: 39, above: 26 },
        9: { around: 16, distance: 39 },
        12: { distance: 46, height: 7.5 },
        13: { around: 14, height: 6.5 },
        14: { distance: 44, height: 8 },
        15: { distance: 44, height: 8 },
        16: { distance: 38, above: 27, height: 3.5 },
        18: { distance: 38, above: 32, height: 3 },
        19: { around: 16, distance: 38, above: 28, height: 3.5 },
        24: { distance: 47, height: 8.5 },
        25: { distance: 38, above: 25, height: 4 },
        26: { height: 6.5 },
        27: { distance: 44, height: 7.5 },
        28: { height: 6.5 },
        29: { around: 16, height: 7 },
        32: { distance: 39, above: 27, height: 4.5 },
        34: { distance: 50, height: 9 },
        35: { above: 26, height: 5.5 },
        37: { distance: 44, height: 7 },
        39: { around: 16, distance: 47, height: 8.5 }
    })

    readonly property var scenes: ({
        40: { subject: BoardLayout.winnerPosition, around: 180, above: 2, distance: 36, height: 6.4, sway: 12 },
        41: { subject: BoardLayout.toBoard(10, Qt.vector3d(-16, 0, -16)), around: 125, above: 27, distance: 56 },
        42: { subject: BoardLayout.presenterPosition, around: -14, above: 10, distance: 27, height: 6 },
        43: { subject: BoardLayout.presenterPosition, around: 12, above: 20, distance: 27, height: 6 },
        44: { subject: BoardLayout.presenterPosition, around: 16, above: 14, distance: 28, height: 6 },
        45: { subject: BoardLayout.presenterPosition, around: 4, above: 6, distance: 25, height: 6 }
    })

    readonly property real swaySeconds: 22

    function shotOf(state: int): var {
        if (state in scenes)
            return Object.assign({}, usual, scenes[state])
        const shot = Object.assign({}, usual, buildings[state])
        shot.subject = BoardLayout.toBoard(state, Qt.vector3d(0, 0, BoardLayout.plotZ))
        shot.around += BoardLayout.yawOf(state)
        return shot
    }

    // The camera's `position` and `eulerRotation` on the board, `seconds` into a shot.
    function pose(state: int, seconds: real): var {
        const shot = shotOf(state)
        const around = shot.around + shot.sway * Math.sin(2 * Math.PI * seconds / swaySeconds)
        const above = shot.above * Math.PI / 180
        const halfWidth = shot.distance * Math.tan(BoardLayout.fieldOfView * Math.PI / 360) * 16 / 9
        const aside = Qt.vector3d(-shot.offCentre * halfWidth, shot.height, 0)
        const back = Qt.vector3d(0, Math.sin(above), Math.cos(above)).times(shot.distance)
        const target = shot.subject.plus(BoardLayout.turned(aside, around))
        const eye = target.plus(BoardLayout.turned(back, around))
        return { position: eye, eulerRotation: BoardLayout.anglesOfView(eye, target) }
    }
}
