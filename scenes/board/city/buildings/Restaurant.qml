import Vellocarta

// A red dining house under a giant serving dome, between a fork and a knife.
Group {
    Group {
        z: -3.2

        Sphere { y: 11.2; radius: 0.55; sides: 8; color: Tone.gold }
        Sphere { y: 7.9; radius: 3; dome: true; sides: 16; color: "#e9f0f8" }
        Cylinder { y: 7.5; radius: 3.2; topRadius: 3.8; height: 0.4; sides: 16; color: Tone.gold }
        Extrusion {
            at: [-4.9, 6.8, 1.6]
            outline: [[-0.25, 0], [0.25, 0], [0.2, 2.8], [0.75, 3.4], [0.75, 5.4], [0.5, 5.4], [0.42, 3.9], [0.16, 3.9],
                      [0.12, 5.4], [-0.12, 5.4], [-0.16, 3.9], [-0.42, 3.9], [-0.5, 5.4], [-0.75, 5.4], [-0.75, 3.4], [-0.2, 2.8]]
            depth: 0.3
            color: Tone.white
        }
        Extrusion { at: [4.9, 6.8, 1.6]; outline: [[-0.25, 0], [0.3, 0], [0.3, 5.5], [-0.35, 5], [-0.7, 3.9], [-0.7, 2.5], [-0.2, 2.4]]; depth: 0.3; color: Tone.white }
        HipRoof { y: 5.2; width: 12; depth: 9; rise: 2; top: [0.8, 0.76]; color: Tone.slate }
        Awning { at: [3.7, 4.3, 4.5]; width: 3.4; reach: 1.4; bands: 5; mirror: "x"; stripe: Tone.yellow }
        Casement { at: [3.7, 1, 4.5]; width: 2.8; height: 2.4; lights: 3; mirror: "x"; glass: Tone.lamplight }
        Arch { z: 4.58; width: 1.9; height: 3.4; color: Tone.darkWood }
        Arch { z: 4.54; width: 2.6; height: 3.8; color: Tone.white }
        Storeys { width: 12; height: 5.2; depth: 9; columns: 0; windowHeight: 2.4; glass: Tone.lamplight; color: "#c9484a" }
    }
    BistroTable { at: [4.4, 0, 5]; mirror: "x" }
    Islander { at: [-2, 0, 3.6]; color: Tone.ink }
    Bush { at: [1.9, 0, 7.7]; scale: 0.8; mirror: "x" }
    FlowerBed { at: [5, 0, 7.7]; flowers: 5; mirror: "x" }
    Patch { z: 5; width: 2.2; depth: 7.4; color: Tone.red }
    Plot {}
}
