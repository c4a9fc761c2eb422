import Vellocarta

// A broad-leaved tree, 5 high. Its crown takes the colour that it is given.
Group {
    color: Tone.leaf

    Lathe { profile: [[0, 1.3], [1.5, 1.8], [1.95, 3], [1.3, 4.4], [0, 5]]; sides: 7; flat: true }
    Cone { radius: 0.42; height: 3.4; sides: 4; color: Tone.darkWood }
}
