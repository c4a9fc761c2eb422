import Vellocarta

// A sailing yacht that heels on a wave.
Group {
    Blob { y: 0.15; stretch: [0.75, 0.55, 0.85]; sides: 10; places: [[1, 0, -0.8], [-1, 0, -0.8], [1.15, 0, 0.4], [-1.15, 0, 0.4], [0, 0, 1.3], [0, 0, -1.4]]; colors: ["#7fd6f7", "#a9e8ff", "#e9faff"] }
    Group {
        y: 1.55; turn: [5, 0, 7]; color: ToyColors.white
        Lathe { turn: [-90, 0, 0]; stretch: [1, 1, 0.95]; profile: [[0, -2.3], [1.05, -2.3], [1.5, -0.8], [1.3, 1.4], [0, 3.1]]; smooth: 2; sweep: 180; sides: 10 }
        Slab { y: -0.12; outline: [[0, -3.5], [1.4, -1.4], [1.58, 0.8], [1.15, 2.4], [-1.15, 2.4], [-1.58, 0.8], [-1.4, -1.4]]; round: 0.8; height: 0.32; bevel: 0.1; color: "white"; tinted: true }
        Slab { y: 0.2; scale: 0.82; outline: [[0, -3.5], [1.4, -1.4], [1.58, 0.8], [1.15, 2.4], [-1.15, 2.4], [-1.58, 0.8], [-1.4, -1.4]]; round: 0.8; height: 0.04; color: "#e8b77c" }
        Box {
            at: [0, 0.1, 0.6]; size: [1.4, 0.7, 1.7]; bevel: 0.2
            Sphere { at: [0.64, 0.38, 0]; radius: 0.15; sides: 8; grid: [1, 1, 2]; spacing: [0, 0, 0.7]; mirror: "x"; color: "#3d8fd6" }
        }
        Group {
            z: -0.5
            Tube { path: [[0, 0, 0], [0, 4.9, 0]]; radius: 0.11; rounded: true; color: ToyColors.wood }
            Group {
                turn: [0, -135, 0]
                Tube { path: [[0, 1.05, 0], [2.7, 1.05, 0]]; radius: 0.09; sides: 6; color: ToyColors.wood }
                Extrusion { outline: [[0.12, 1.15], [2.7, 1.15], [2.1, 2.7], [1.2, 3.9], [0.12, 4.6]]; depth: 0.2; bevel: 0.07 }
                Extrusion { outline: [[0.12, 1.7], [2.5, 1.7], [2.25, 2.35], [0.12, 2.35]]; depth: 0.25; color: "white"; tinted: true }
                Extrusion { outline: [[0, 4.5], [1, 4.8], [0, 5]]; depth: 0.08; color: ToyColors.coral }
            }
            Extrusion { turn: [0, -118, 0]; outline: [[-0.2, 0.8], [-0.15, 4.2], [-1.5, 2.6], [-2.3, 0.6]]; depth: 0.2; bevel: 0.07; color: "white"; tinted: true }
        }
    }
}
