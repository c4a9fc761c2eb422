import Vellocarta

// Three towers that rise like a chart, under a climbing arrow.
Group {
    Repeat {
        model: 3

        Group {
            id: tower

            required property int index
            readonly property int floors: 3 + 2 * tower.index

            at: [(tower.index - 1) * 4.6, 0, -3]

            FlatRoof { y: tower.floors * 1.7 + 0.5; width: 4; depth: 7.6; color: "#b8703f"; deck: Tone.stone }
            Box { size: [4.3, 0.5, 7.9]; grid: [1, tower.floors + 1, 1]; spacing: [0, 1.7, 0]; color: Tone.cream }
            Box { size: [0.2, tower.floors * 1.7, 7.8]; grid: [2, 1, 1]; spacing: [1.4, 0, 0]; color: Tone.cream }
            Box { size: [4.1, tower.floors * 1.7, 7.7]; color: "#4b93b8" }
        }
    }
    Extrusion {
        z: 1.4
        outline: [[-7, 5.6], [-6.3, 4.9], [-2.6, 8.6], [-0.4, 7], [5.3, 13], [6.2, 12.2], [6.8, 15.4], [3.7, 14.6], [4.5, 13.8], [-0.5, 8.4], [-2.7, 10]]
        depth: 0.6
        color: "#3fcf6a"
        glow: 0.4
    }
    Casement { at: [0, 0.2, 1]; width: 2.6; height: 2; frame: Tone.gold; glass: Tone.ink }
    CoinStack { at: [-4, 0, 5.4] }
    Islander { at: [1.6, 0, 4.4]; color: Tone.navy }
    RoundTree { at: [5.4, 0, 5.6]; scale: 0.75 }
    Plot { color: Tone.stone }
}
