import Vellocarta

// A sun bed with its head towards -z.
Extrusion {
    outline: [[-1.1, 0], [0.6, 0], [1.2, 0.8], [1.05, 0.92], [0.45, 0.35], [-1.1, 0.35]]
    depth: 0.9
    turn: [0, 90, 0]
    flat: true
    color: Tone.white
}
