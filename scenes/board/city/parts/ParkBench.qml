import Vellocarta

// A bench that faces +z.
Extrusion {
    outline: [[-0.4, 0], [0.4, 0], [0.5, 1.1], [0.32, 1.1], [0.25, 0.5], [-0.4, 0.5]]
    depth: 2.2
    turn: [0, 90, 0]
    flat: true
    color: Tone.wood
}
