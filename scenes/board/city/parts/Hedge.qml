import Vellocarta

// A clipped hedge along x.
Box {
    property real length: 4

    size: [length, 0.9, 0.9]
    taper: [1 - 0.25 / length, 0.75]
    color: Tone.darkLeaf
}
