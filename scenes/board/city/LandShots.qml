pragma Singleton
import QtQuick
import Vellocarta

// The close-ups of the land camera, by the value of its "State". Windows cover the left of the
// screen and a bar its top, so a shot holds its subject right of the middle and a little low.
QtObject {
    // `around` and `above` are the camera's bearing from the subject in degrees, `height` is the
    // height that it looks at, and `sway` how far it drifts around the subject and back.
    readonly property var usual: ({ around: 17, above: 21, distance: 40, height: 5.2, sway: 6 })

    // Where a building's shot differs from the usual one.
    readonly property var buildings: ({
        1: { around: -14, distance: 36, height: 4.4 },
        3: { distance: 36, height: 4 },
        5: { distance: 38, above: 25, height: 4.6 },
        6: { distance: 38 },
        8: { distance: 37, height: 4.8 },
        9: { distance: 37 },
        11: { around: -14, distance: 38 },
        12: { around: 8, distance: 45, height: 7 },
        13: { height: 5.8 },
        14: { distance: 41, height: 7.4 },
        15: { distance: 43, height: 7.4 },
        16: { distance: 36, above: 25, height: 3.6 },
        18: { distance: 37, above: 30, height: 2.8 },
        19: { distance: 36, above: 27, height: 3 },
        21: { around: -14, distance: 36 },
        23: { around: -10, distance: 37, height: 4.4 },
        24: { distance: 45, height: 8 },
        25: { around: 8, distance: 36, above: 25, height: 3.6 },
        26: { height: 6.2 },
        27: { around: -10, distance: 42, height: 7 },
        28: { around: 6, height: 5.8 },
        29: { distance: 39, height: 6.4 },
        31: { around: -12, distance: 38, height: 4.8 },
        32: { around: -8, distance: 39, above: 26, height: 4 },
        34: { distance: 48, height: 8.4 },
        35: { around: 6, above: 25 },
        37: { distance: 42, height: 6.8 },
        39: { distance: 45, height: 8.2 }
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

    // How far right of the middle the subject stands, where 1 is the screen's edge. The list of a player's properties
    // is the widest of the windows, and a property's card alone the narrowest.
    function offCentre(state: int, besideList: bool): real {
        return state in scenes ? 0.38 : besideList ? 0.54 : 0.2
    }

    // The camera's `position` and `eulerRotation` on the board, `seconds` into a shot.
    function pose(state: int, seconds: real, besideList: bool): var {
        const shot = shotOf(state)
        const around = shot.around + shot.sway * Math.sin(2 * Math.PI * seconds / swaySeconds)
        const above = shot.above * Math.PI / 180
        const halfWidth = shot.distance * Math.tan(BoardLayout.fieldOfView * Math.PI / 360) * 16 / 9
        const aside = Qt.vector3d(-offCentre(state, besideList) * halfWidth, shot.height, 0)
        const back = Qt.vector3d(0, Math.sin(above), Math.cos(above)).times(shot.distance)
        const target = shot.subject.plus(BoardLayout.turned(aside, around))
        const eye = target.plus(BoardLayout.turned(back, around))
        return { position: eye, eulerRotation: BoardLayout.anglesOfView(eye, target) }
    }
}
