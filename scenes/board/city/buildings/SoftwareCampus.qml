import Vellocarta

// The software company: glass floors stacked askew, with gardens on them and a cloud on top.
Group {
    Repeat {
        model: [{ turn: 0, width: 12.4, depth: 9, edge: Tone.purple }, { turn: 18, width: 10.4, depth: 7.4, edge: Tone.white },
                { turn: -14, width: 9, depth: 6.6, edge: Tone.purple }, { turn: 10, width: 7, depth: 5.4, edge: Tone.white }]

        Group {
            id: floor

            required property var modelData
            required property int index

            at: [0, floor.index * 2.9, -2.6]
            turn: [0, floor.modelData.turn, 0]

            Patch { y: 2.93; width: floor.modelData.width - 0.3; depth: floor.modelData.depth - 0.3; round: 1.4; color: Tone.lawn }
            Box { y: 2.1; size: [floor.modelData.width + 0.6, 0.8, floor.modelData.depth + 0.6]; round: 1.8; color: floor.modelData.edge }
            Box { size: [0.16, 2.1, floor.modelData.depth + 0.1]; grid: [4, 1, 1]; spacing: [(floor.modelData.width - 3) / 3, 0, 0]; color: Tone.white }
            Box { size: [floor.modelData.width, 2.1, floor.modelData.depth]; round: 1.5; color: "#6fc3ee" }
        }
    }
    Group {
        at: [0, 11.8, -1.8]

        Emblem { at: [0, 1.6, 0.65]; text: "</>"; height: 1.4; color: Tone.purple }
        Roundel { radius: 1.35; height: 1.2; places: [[-2, 1.35, 0], [2, 1.35, 0], [-0.2, 2.3, 0, 0, 1.02], [0.9, 2, 0, 0, 0.98]]; color: Tone.white; glow: 0.4 }
        Box { size: [4, 1.6, 1.16]; color: Tone.white; glow: 0.4 }
    }
    Bush { places: [[-5, 2.9, 0.8, 0, 0.8], [5.2, 2.9, -6, 0, 0.8], [4.2, 5.8, -1.4, 0, 0.6]] }
    Sphere { radius: 0.75; dome: true; sides: 7; places: [[-5.4, 0, 5], [-3.6, 0, 6.6], [-5.8, 0, 7.2]]; colors: [Tone.pink, Tone.orange, Tone.teal] }
    Islander { places: [[0.4, 0, 4.6], [-0.8, 0, 6.6]]; colors: [Tone.purple, Tone.white] }
    RoundTree { at: [5.2, 0, 5.8]; scale: 0.8; color: Tone.blossom }
    Patch { z: 5; width: 3.4; depth: 7.6; color: Tone.paving }
    Plot { color: Tone.lawn }
}
