import Vellocarta

// Two floors of rooms along a gallery, a forecourt and a tall roadside sign.
Group {
    Group {
        z: -5.4

        Box { y: 5.6; z: 0.6; size: [15, 0.45, 7]; turn: [-5, 0, 0]; color: Tone.green }
        Patch { y: 6.12; z: 0.6; width: 0.2; depth: 7; turn: [-5, 0, 0]; grid: [9, 1, 1]; spacing: [1.7, 0, 0]; color: "#8bd47c" }
        Railing { at: [0, 2.9, 3.7]; length: 13.6; posts: 11; height: 0.8 }
        Box { at: [0, 2.65, 3]; size: [14, 0.25, 1.6]; color: Tone.white }
        Box { at: [0, 0, 3.7]; size: [0.22, 5.9, 0.22]; grid: [3, 1, 1]; spacing: [6.8, 0, 0]; color: Tone.white }
        Group {
            z: 2.3
            grid: [4, 2, 1]
            spacing: [3.3, 2.9, 0]
            colors: [Tone.teal, Tone.red, Tone.yellow]

            Pane { at: [-0.7, 0, 0.05]; width: 1; height: 2.1 }
            Casement { at: [0.7, 1, 0]; width: 1; height: 1; lights: 1 }
        }
        Storeys { width: 14; height: 5.6; depth: 4.6; columns: 0; sideColumns: 1; rows: 2; windowHeight: 1.2; color: "#ffe2c2" }
    }
    Group {
        at: [5.2, 0, 4.6]

        GoldStar { at: [1.6, 10.4, 0.2]; radius: 0.95; glow: 0.8 }
        Emblem { at: [0, 8.4, 0.38]; text: "M"; height: 2; color: Tone.white; glow: 1 }
        Extrusion { y: 8.4; outline: [[-2, -1.4], [1.7, -1.8], [2.2, 1.8], [-1.7, 1.5]]; round: 0.5; roundSteps: 2; depth: 0.7; color: Tone.red }
        Extrusion { y: 5.5; outline: [[2, -0.4], [2, 0.4], [-1, 0.4], [-1, 0.9], [-2.4, 0], [-1, -0.9], [-1, -0.4]]; depth: 0.6; color: Tone.yellow }
        Box { x: 0.6; size: [0.25, 7, 0.25]; mirror: "x"; color: Tone.white }
        Bush {}
    }
    ParkedCar { places: [[-5.2, 0, 2, 180], [0.4, 0, 2.2, 180]]; colors: [Tone.teal, Tone.pink] }
    Patch { at: [-2.4, 0, 1.6]; width: 0.16; depth: 4.4; layer: 2; grid: [4, 1, 1]; spacing: [2.8, 0, 0]; color: Tone.white }
    Patch { at: [-2.1, 0, 3.6]; width: 10.4; depth: 9.6; color: Tone.asphalt }
    Plot { color: Tone.sand }
}
