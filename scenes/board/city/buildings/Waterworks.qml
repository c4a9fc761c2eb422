import Vellocarta

// A water tower with a drop on its tank, a pump house and a settling basin.
Group {
    Group {
        at: [-3, 0, -4]

        Extrusion { at: [0, 9.3, 3.5]; outline: [[0, 1.3], [-0.8, -0.1], [-0.8, -0.6], [-0.35, -1.05], [0.35, -1.05], [0.8, -0.6], [0.8, -0.1]]; depth: 0.3; color: Tone.white }
        Lathe { profile: [[3.8, 11], [1.6, 12.6], [0.3, 13], [0, 14]]; sides: 14; color: Tone.white }
        Lathe { profile: [[0.6, 6], [2.8, 6.8], [3.5, 7.8], [3.5, 11]]; sides: 14; color: "#3ba7e8" }
        Lathe { profile: [[3.3, 7.4], [4, 7.4], [4, 7.75], [3.3, 7.75]]; sides: 14; color: Tone.white }
        Tube { path: [[2.7, 0, 2.7], [2, 7.2, 2]]; radius: 0.24; sides: 5; ring: 4; color: Tone.white }
        Tube { path: [[-2.6, 0.6, 2.65], [2.3, 3.6, 2.35], [-2.05, 6.6, 2.05]]; radius: 0.11; sides: 3; ring: 4; color: Tone.white }
        Cylinder { radius: 0.6; height: 6.4; sides: 8; color: Tone.steel }
    }
    Group {
        at: [4.6, 0, -4.4]

        GableRoof { y: 3.6; width: 4.6; depth: 6; rise: 1.7; eaves: 0.4; color: Tone.slate; gable: Tone.brick }
        Storeys { width: 4.6; height: 3.6; depth: 6; columns: 2; sideColumns: 2; windowWidth: 1.1; color: Tone.brick }
    }
    Tube { path: [[5.4, 0.8, -1.4], [5.4, 0.8, 3.6], [5.4, 3, 3.6], [2.6, 3, 3.6], [2.6, 1.9, 3.6]]; radius: 0.5; sides: 7; smooth: 1; color: Tone.blue }
    Torus { at: [4.2, 4.1, 3.6]; radius: 0.7; thickness: 0.15; tubeSides: 4; sides: 8; color: Tone.red }
    Box { at: [4.2, 3.3, 3.6]; size: [0.25, 0.9, 0.25]; taper: [5, 1]; color: Tone.red }
    Cylinder { at: [2.6, 0.6, 3.6]; radius: 0.6; topRadius: 0.36; height: 1.5; sides: 6; color: "#d9f7ff"; glow: 0.6 }
    Group {
        at: [-0.4, 0, 4.2]

        Cylinder { y: 0.7; radius: 3.8; height: 0; sides: 16; color: Tone.water }
        Lathe { profile: [[4.2, 0], [4.2, 1], [3.7, 1], [3.7, 0.6]]; sides: 16; color: Tone.white }
    }
    Bush { places: [[-6.2, 0, 7], [6, 0, 7.2]] }
    Plot { color: Tone.lawn }
}
