import Vellocarta

// A conifer, 6 high.
Group {
    color: Tone.darkLeaf

    Lathe { profile: [[1.8, 1], [0.75, 2.9], [1.35, 2.7], [0.45, 4.4], [0.9, 4.2], [0, 6]]; sides: 6 }
    Cone { radius: 0.4; height: 3; sides: 4; color: Tone.darkWood }
}
