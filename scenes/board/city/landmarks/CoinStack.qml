import Vellocarta

// A few giant coins, piled up.
Cylinder {
    radius: 1.1
    height: 0.42
    sides: 10
    places: [[0, 0, 0], [0.15, 0.42, 0], [-0.1, 0.84, 0.1], [0.1, 1.26, 0], [2.1, 0, 0.8], [2, 0.42, 0.9]]
    colors: [Tone.gold, "#f0a92a"]
}
