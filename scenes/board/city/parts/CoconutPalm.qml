import Vellocarta

// A palm, 6 high, that leans towards +x.
Group {
    Tube { path: [[0, 0, 0, 0.36], [0.15, 2.6, 0, 0.26], [0.9, 5.4, 0, 0.2]]; sides: 4; color: Tone.wood }
    Group {
        at: [0.9, 5.4, 0]

        Group {
            ring: 7
            colors: [Tone.leaf, Tone.darkLeaf]

            Slab { outline: [[0, 0], [1.4, -0.55], [1.4, 0.55]]; height: 0; turn: [0, 0, 22] }
            Slab { at: [1.3, 0.525, 0]; outline: [[0, -0.55], [1, -0.42], [1.9, 0], [1, 0.42], [0, 0.55]]; height: 0; turn: [0, 0, -30] }
        }
    }
}
