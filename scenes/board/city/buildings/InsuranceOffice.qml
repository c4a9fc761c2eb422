import Vellocarta

// An office that stands safe under a giant umbrella.
Group {
    Group {
        at: [0, 6.6, -2.4]
        turn: [-7, 0, 9]

        Cone { y: 7.4; radius: 0.25; height: 1.2; sides: 5; color: Tone.gold }
        Lathe { profile: [[6.2, 4.4], [5.2, 5.9], [3, 7.1], [0, 7.6]]; sides: 10; flat: true; stripes: ["#d9702f", Tone.cream] }
        Cylinder { radius: 0.22; height: 7; sides: 6; color: Tone.darkWood }
    }
    Group {
        z: -2.4

        Emblem { at: [0, 5.5, 4.5]; icon: Emblem.Tick; height: 1.9; color: Tone.white }
        Extrusion { at: [0, 5.4, 4.2]; outline: [[0, 1.9], [-1.6, 1.3], [-1.5, -0.5], [0, -1.9], [1.5, -0.5], [1.6, 1.3]]; depth: 0.5; color: Tone.blue }
        Box { at: [0, 2.8, 4.6]; size: [4, 0.3, 1.6]; color: Tone.white }
        Casement { at: [0, 0.2, 4.1]; width: 3.2; height: 2.4; glass: Tone.paleGlass }
        FlatRoof { y: 6.6; width: 11; depth: 8; deck: Tone.stone }
        Box { y: 3.3; size: [11.2, 0.3, 8.2]; color: Tone.white }
        Storeys { width: 11; height: 6.6; depth: 8; columns: 5; rows: 2; rowHeight: 3.1; color: "#c98552" }
    }
    Hedge { at: [4.6, 0, 3.2]; mirror: "x" }
    FlowerBed { at: [4.6, 0, 7]; flowers: 5; mirror: "x" }
    Islander { places: [[-0.7, 0, 5.6], [0.3, 0, 5.8, 0, 0.7]]; colors: [Tone.teal, Tone.yellow] }
    Patch { at: [4.6, 0, 5.2]; width: 5; depth: 5.6; mirror: "x"; color: Tone.lawn }
    Plot {}
}
