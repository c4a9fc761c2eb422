import Vellocarta

// One of the townsfolk, dressed in the colour that it is given.
Group {
    color: Tone.blue

    Lathe { profile: [[0.24, 0], [0.38, 0.85], [0, 1.2]]; sides: 5 }
    Lathe { y: 1.05; profile: [[0, 0], [0.32, 0.2], [0.3, 0.45], [0, 0.62]]; sides: 5; stripes: ["#f7c59f"] }
}
