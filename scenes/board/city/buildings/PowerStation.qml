import Vellocarta

// A turbine hall with a lightning sign, solar panels and the masts of two wind turbines.
Group {
    Group {
        places: [[-4.2, 0, -5], [4.6, 0, -6, 0, 0.78]]

        Box { at: [0, 12, -0.1]; size: [1, 1, 2]; centered: true; bevel: 0.25; color: Tone.white }
        Cylinder { radius: 0.72; topRadius: 0.68; height: 1.2; sides: 8; color: Tone.red }
        Cylinder { radius: 0.65; topRadius: 0.3; height: 12; sides: 8; color: Tone.white }
    }
    Group {
        at: [1.8, 0, 1]

        Extrusion { at: [0, 3.4, 3.3]; outline: [[0.55, 1.6], [-0.95, -0.25], [-0.1, -0.25], [-0.55, -1.6], [0.95, 0.35], [0.1, 0.35]]; depth: 0.25; color: Tone.yellow; glow: 1 }
        Roundel { at: [0, 3.4, 3.05]; radius: 1.9; height: 0.3; sides: 14; color: Tone.ink }
        Extrusion { y: 4; outline: [[-1.5, 0], [1.5, 0], [1.5, 1.5]]; depth: 6.2; grid: [3, 1, 1]; spacing: [3, 0, 0]; color: Tone.yellow }
        Casement { at: [3.1, 1, 3]; width: 1.4; height: 2; mirror: "x" }
        Storeys { width: 9; height: 4; depth: 6; columns: 0; sideColumns: 2; color: "#dfe6ef" }
    }
    Group {
        at: [-5.4, 0, 1.4]

        Lathe { y: 1.8; profile: [[0.42, 0], [0.15, 0.35], [0.42, 0.45], [0.15, 0.8], [0.42, 0.9], [0, 1.4]]; sides: 6; grid: [2, 1, 1]; spacing: [1.2, 0, 0]; color: Tone.orange }
        Box { size: [2.6, 1.8, 2]; bevel: 0.15; color: Tone.steel }
    }
    Group {
        at: [0, 0.75, 6.6]
        turn: [28, 0, 0]
        grid: [4, 1, 1]
        spacing: [3.5, 0, 0]

        Patch { width: 0.92; depth: 1.05; layer: 6; grid: [3, 1, 2]; spacing: [1, 0, 1.13]; color: Tone.navy }
        Box { size: [3.2, 0.15, 2.4]; color: Tone.white }
    }
    Plot { color: Tone.lawn }
}
