import Vellocarta

// A golden star, centred on its origin and facing +z.
StarShape {
    turn: [0, 180, 0]
    color: Tone.gold
}
