import Vellocarta

// A trough of flowers along x.
Group {
    id: bed

    property int flowers: 4

    Cone {
        y: 0.45
        radius: 0.42
        height: 0.5
        sides: 5
        grid: [bed.flowers, 1, 1]
        spacing: [0.7, 0, 0]
        colors: [Tone.pink, Tone.yellow, Tone.red, Tone.white]
    }
    Box { size: [bed.flowers * 0.7 + 0.3, 0.45, 1]; color: Tone.darkLeaf }
}
