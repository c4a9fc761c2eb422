import Vellocarta

// A sword that waits in a mossy rock.
Group {
    Group {
        flat: true; color: "#9aa2b8"
        Sphere { y: 0.1; turn: [0, 20, 0]; radius: 1; stretch: [1.9, 2.1, 1.6]; sides: 7; dome: true }
        Sphere { y: 0.2; turn: [20, 0, 30]; radius: 0.8; sides: 6; places: [[1.35, 0, -0.6], [-1.3, 0, -0.9, 70, 0.7], [-0.9, 0, 1.2, 30, 0.9]]; color: "#b6bdd0" }
    }
    Blob { y: 0.1; stretch: [0.55, 0.35, 0.5]; sides: 8; places: [[0.2, 0, -1.6], [-1.7, 0, 0.1], [1.2, 0, 1.2]]; color: ToyColors.leaf }
    Group {
        y: 1.3; turn: [0, 0, -7]; color: ToyColors.gold; metal: 1
        Group { stretch: [1, 1, 0.4]; Cylinder { turn: [0, 45, 0]; radius: 0.55; topRadius: 0.7; height: 3; sides: 4; color: "#eaf5ff"; metal: 0.4 } }
        Tube { path: [[-1.5, 2.7, 0], [-0.9, 3.05, 0], [0.9, 3.05, 0], [1.5, 2.7, 0]]; radius: 0.25; smooth: 2 }
        Sphere { at: [1.5, 2.7, 0]; radius: 0.36; sides: 10; mirror: "x" }
        Cylinder { y: 3.05; turn: [90, 0, 0]; radius: 0.56; height: 0.56; bevel: 0.1; centered: true }
        Sphere { y: 4.8; radius: 0.42 }
        Group {
            color: "white"; tinted: true
            Blob { y: 3.05; stretch: [0.36, 0.36, 0.48]; sides: 6 }
            Torus { y: 3.6; radius: 0.16; thickness: 0.17; sides: 10; tubeSides: 6; grid: [1, 4, 1]; spacing: [0, 0.26, 0] }
        }
    }
}
