import Vellocarta

// A round pavilion whose roof is a cup on its saucer.
Group {
    Group {
        z: -2.4

        Tube { path: [[-0.9, 8.6, 0, 0.12], [-1.7, 9.8, 0, 0.36], [-0.3, 10.8, 0, 0.3], [-1, 12, 0, 0.05]]; smooth: 1; sides: 5; places: [[0, 0, 0], [2, -0.4, 0.4]]; color: Tone.white; glow: 0.7 }
        Cylinder { y: 8.24; radius: 1.3; height: 0; sides: 12; color: "#f3d9b1" }
        Cylinder { y: 8.2; radius: 3.2; height: 0; sides: 16; color: Tone.darkWood }
        Torus { at: [3.6, 6.8, 0]; radius: 1.15; thickness: 0.34; tubeSides: 6; sides: 10; turn: [90, 0, 0]; color: Tone.white }
        Lathe { profile: [[3.45, 7.6], [3.5, 8.7], [3.2, 8.7], [3.1, 8.1]]; sides: 16; color: Tone.white }
        Lathe { profile: [[3.2, 6.5], [3.45, 7.6]]; sides: 16; color: Tone.red }
        Lathe { profile: [[1.7, 4.5], [2.65, 5.4], [3.2, 6.5]]; sides: 16; color: Tone.white }
        Lathe { profile: [[4.4, 3.9], [5.3, 4.7], [5, 4.8], [3.4, 4.5], [0, 4.5]]; sides: 16; color: Tone.white }
        Lathe { profile: [[5.9, 2.6], [5.9, 3], [4.4, 3.95]]; sides: 24; flat: true; stripes: [Tone.yellow, Tone.white] }
        Casement { at: [0, 0.6, 4.16]; width: 2.5; height: 2; ring: 8; frame: Tone.darkWood; glass: Tone.paleGlass }
        Cylinder { radius: 4.5; height: 4; sides: 8; turn: [0, 22.5, 0]; flat: true; color: "#f3d2a2" }
    }
    Group {
        places: [[-5, 0, 5.8], [5, 0, 5.8, 30]]

        Parasol { stripe: Tone.yellow }
        BistroTable {}
    }
    Islander { at: [0.8, 0, 5.4]; color: Tone.teal }
    Bush { at: [6.4, 0, -7.4]; mirror: "x" }
    FlowerBed { z: 7.8 }
    Plot { color: "#f3dcc0" }
}
