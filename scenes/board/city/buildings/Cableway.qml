import Vellocarta

// A snowy peak, and the ropes that lead up to it from a chalet.
Group {
    Group {
        at: [2.4, 0, -3.4]
        flat: true

        Lathe { profile: [[2, 9.2], [1.1, 12], [0, 13.6]]; sides: 7; color: Tone.white }
        Lathe { profile: [[5.4, 0], [4.3, 3.2], [3.2, 5.4], [2, 9.2]]; sides: 7; stripes: ["#a9a5bd", "#b9b4c9", "#9c9ab5"] }
    }
    Group {
        at: [-3.4, 0, -5]
        turn: [0, 20, 0]
        flat: true

        Cone { y: 6; radius: 1.2; height: 2.4; sides: 5; color: Tone.white }
        Lathe { profile: [[4, 0], [2.8, 2.8], [1.2, 6]]; sides: 5; stripes: ["#b9b4c9", "#a9a5bd"] }
    }
    Group {
        at: [4.6, 8.2, -1.4]
        turn: [0, -52, 0]

        GableRoof { y: 2.2; width: 3; depth: 2.2; rise: 1; eaves: 0.35; courses: 1; color: Tone.pink }
        Pane { at: [0, 0.4, 1.14]; width: 2.4; height: 1.6; color: Tone.ink }
        Box { size: [3, 2.2, 2.2]; color: Tone.cream }
        Box { y: -5; size: [0.6, 5, 0.6]; taper: [5.6, 4.4]; color: Tone.wood }
    }
    Group {
        at: [-4.8, 0, 5.8]
        turn: [0, -52, 0]

        GableRoof { y: 3.4; width: 3.8; depth: 3; rise: 1.5; eaves: 0.4; courses: 2; color: Tone.pink; gable: Tone.wood }
        Storeys { width: 3.8; height: 3.4; depth: 3; columns: 2; sideColumns: 1; windowWidth: 1; color: Tone.cream }
    }
    Tube { path: [[-4.4, 3.9, 5.5], [4.4, 10.3, -1.3]]; radius: 0.07; sides: 3; places: [[0.55, 0, 0.7], [-0.55, 0, -0.7]]; color: Tone.ink }
    PineTree { places: [[6, 0, 3, 0, 0.8], [3.6, 0, 6.4, 0, 0.55], [6.2, 0, 6.8, 20, 0.6], [-6.2, 0, -0.6, 0, 0.7]] }
    Plot { color: Tone.grass }
}
