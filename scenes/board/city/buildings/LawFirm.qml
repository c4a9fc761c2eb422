import Vellocarta

// Columns under a pediment, crowned by the golden scales.
Group {
    Group {
        at: [0, 9.4, 0.8]
        color: Tone.gold

        Group {
            mirror: "x"

            Tube { path: [[1.6, 1.9, 0], [2.5, 4.1, 0], [3.4, 1.9, 0]]; radius: 0.08; sides: 3 }
            Lathe { at: [2.5, 1.35, 0]; profile: [[0, 0], [0.75, 0.2], [1.1, 0.6], [0, 0.5]]; sides: 8 }
        }
        Box { y: 3.95; size: [5.4, 0.3, 0.3] }
        Lathe { profile: [[0.9, -0.4], [0.25, 0.8], [0.2, 4.3], [0.45, 4.7], [0, 5.2]]; sides: 6 }
    }
    Group {
        z: -2.4

        Roundel { at: [0, 7.8, 5.3]; radius: 0.65; sides: 10; color: Tone.gold }
        GableRoof { y: 6.8; width: 11.6; depth: 10.6; rise: 2.5; courses: 4; color: "#b8703f"; gable: Tone.cream }
        Box { y: 6; size: [11.6, 0.8, 10.6]; color: Tone.white }
        Lathe { at: [0, 1, 4.5]; profile: [[0.7, 0], [0.48, 0.4], [0.42, 4.6], [0.7, 5]]; sides: 8; grid: [4, 1, 1]; spacing: [3.2, 0, 0]; color: Tone.white }
        Arch { at: [0, 1, 2.86]; width: 2; height: 3.6; color: Tone.darkWood }
        Casement { at: [3.2, 2.2, 2.8]; width: 1.3; height: 2.4; mirror: "x" }
        Storeys { z: -1.1; width: 11; height: 6; depth: 7.8; columns: 0; firstSill: 2.2; windowHeight: 2.4; color: "#ecd2ab" }
        Repeat {
            model: 3

            Box { required property int index; z: index * 0.4; size: [12 + index * 0.5, 1 - index / 3, 11 + index * 0.8]; color: Tone.stone }
        }
    }
    StreetLamp { at: [6.4, 0, 6.4]; mirror: "x" }
    Hedge { at: [4, 0, 7.6]; length: 3.4; mirror: "x" }
    Islander { at: [0.8, 0, 6]; color: Tone.ink }
    Plot {}
}
