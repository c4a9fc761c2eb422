import Vellocarta

// A low shrub.
Lathe {
    profile: [[0.75, 0], [0.95, 0.6], [0.55, 1.15], [0, 1.3]]
    sides: 6
    color: Tone.leaf
}
