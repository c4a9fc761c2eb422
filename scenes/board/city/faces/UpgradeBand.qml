pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The kerb behind a square's walk, in its group's colour, with a star for each upgrade and a crown for the fifth.
Group {
    id: band

    required property var square
    required property var cell
    readonly property int level: band.square.level ?? 0

    Repeat {
        model: band.level < 5 ? band.level : 0

        Group {
            required property int index

            at: [(index - (band.level - 1) / 2) * 3.7, 1.7, 0]
            turn: [-62, 0, 0]

            GoldStar { z: 0.14; radius: 1.75; depth: 0; color: "#ffe14d"; glow: 1 }
            GoldStar { radius: 2.25; waist: 0.54; depth: 0.2; color: Tone.ink }
        }
    }
    Group {
        visible: band.level === 5
        // Where the stars stand and no taller than one: the land window's camera comes close enough to the kerb for a
        // bigger crown to fill the view.
        at: [0, 1.7, 0]
        turn: [-62, 0, 0]
        scale: 0.6

        Roundel { at: [0, 1.3, 0.9]; radius: 0.55; sides: 4; grid: [3, 1, 1]; spacing: [1.8, 0, 0]; colors: [Tone.teal, Tone.red]; glow: 1 }
        Extrusion {
            z: 0.5
            outline: [[-3, 0.4], [3, 0.4], [4, 4.2], [1.7, 2.6], [0, 5.2], [-1.7, 2.6], [-4, 4.2]]
            color: "#ffd83d"
            depth: 0.6
            glow: 0.8
        }
        Extrusion { outline: [[-3.4, -0.1], [3.4, -0.1], [4.8, 5.4], [1.85, 3.35], [0, 6.1], [-1.85, 3.35], [-4.8, 5.4]]; z: 0.2; depth: 0.3; color: Tone.ink }
    }
    Box {
        visible: band.cell !== null
        y: -0.3
        size: [BoardLayout.squareWidth - 0.5, 1, BoardLayout.bandDepth]
        taper: [0.985, 0.9]
        color: band.cell ? SquareLooks.groupColors[band.square.group] : Tone.white
    }
    Box {
        visible: band.cell === null
        y: -0.3
        size: [BoardLayout.squareWidth - 0.5, 0.3, BoardLayout.bandDepth + 0.3]
        color: Tone.paving
    }
}
