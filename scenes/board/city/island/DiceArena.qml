pragma ComponentBehavior: Bound
import Vellocarta

// The stadium in the middle of the island, whose pitch is the dice tray.
Group {
    id: arena

    readonly property real edge: BoardLayout.trayEdge

    Group {
        ring: 4

        Box { at: [0, 1.5, arena.edge + 2]; size: [1.1, 0.45, 1]; grid: [13, 1, 1]; spacing: [2.8, 0, 0]; colors: [Tone.yellow, Tone.red, Tone.blue, Tone.green] }
        Box { at: [0, 2.4, arena.edge + 3.8]; size: [1.1, 0.45, 1]; grid: [14, 1, 1]; spacing: [2.8, 0, 0]; colors: [Tone.blue, Tone.green, Tone.yellow, Tone.red] }
        Arch { at: [0, 0, arena.edge + 5.85]; width: 1.8; height: 2.5; grid: [11, 1, 1]; spacing: [3.4, 0, 0]; color: Tone.slate }
        Pennant { at: [0, 3.4, arena.edge + 5.3]; height: 3.4; grid: [2, 1, 1]; spacing: [26, 0, 0]; colors: [Tone.yellow, Tone.teal] }
        Group {
            at: [arena.edge + 3.6, 0, arena.edge + 3.6]

            Sphere { y: 7.6; radius: 0.45; sides: 6; color: Tone.gold }
            Cone { y: 4.8; radius: 3; height: 2.7; sides: 12; flat: true; stripes: [Tone.red, Tone.white] }
            Cylinder { radius: 2.4; height: 4.8; color: Tone.cream }
        }
    }
    ArenaTier { from: 0; width: 1.1; height: 2; color: Tone.white }
    ArenaTier { from: 1.1; height: 1.5; color: Tone.stone }
    ArenaTier { from: 2.9; height: 2.4; color: Tone.stone }
    ArenaTier { from: 4.7; width: 1.1; height: 3.4; color: Tone.cream }

    // A compass rose on the pitch.
    Group {
        ring: 4

        Slab { y: 0.12; outline: [[0, 0], [1.9, 1.9], [0, 11]]; height: 0; color: "#8fdde0" }
        Slab { y: 0.12; outline: [[0, 0], [-1.9, 1.9], [0, 11]]; height: 0; color: "#57c2cc" }
        Slab { y: 0.09; outline: [[0, 2], [5.2, 5.2], [2, 0]]; height: 0; color: "#57c2cc" }
    }
    Lathe { y: 0.06; profile: [[13, 0], [12.5, 0]]; sides: 40; color: "#57c2cc" }
    RoundedRing { y: 0.06; middle: arena.edge - 2; cornerRadius: 2; width: 0.4; color: "#8fdde0" }
    Patch { width: 2 * arena.edge; depth: 2 * arena.edge; color: "#1f9bb0" }
    ArenaTier { y: 0.03; from: 5.8; width: 4; color: Tone.paving }
}
