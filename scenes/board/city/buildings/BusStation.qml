import Vellocarta

// A vaulted terminal with a bus on its sign, and a stand under a canopy.
Group {
    Group {
        z: -5

        Emblem { at: [0, 8.2, 3.3]; icon: Emblem.Bus; height: 2.5; color: Tone.white }
        Roundel { at: [0, 8.2, 3]; radius: 1.8; height: 0.5; sides: 14; color: Tone.blue }
        Roundel { at: [0, 8.2, 3]; radius: 2.05; height: 0.35; sides: 14; color: Tone.white }
        Group {
            y: 3.6
            stretch: [1, 0.45, 1]

            Cylinder { radius: 7.2; height: 0.5; sweep: 180; sides: 10; centered: true; turn: [90, 0, 0]; grid: [1, 1, 3]; spacing: [0, 0, 2.7]; color: Tone.white }
            Cylinder { radius: 6.4; height: 6.1; sweep: 180; sides: 10; centered: true; turn: [90, 0, 0]; color: Tone.paleGlass }
            Cylinder { radius: 6.9; height: 5.6; sweep: 180; sides: 10; centered: true; turn: [90, 0, 0]; color: Tone.blue }
        }
        Storeys { width: 14; height: 3.6; depth: 6; columns: 5; sideColumns: 2; firstSill: 0.5; windowWidth: 2.1; windowHeight: 2.3; color: Tone.cream }
    }
    Group {
        places: [[-2.6, 0, 6.2], [2.8, 0, 0.8, 180]]
        colors: [Tone.yellow, Tone.red]

        Box { y: 2.6; size: [7.3, 0.35, 2.3]; taper: [0.96, 0.85]; color: Tone.white }
        Box { y: 1.45; size: [0.2, 1.15, 2.36]; grid: [6, 1, 1]; spacing: [1.3, 0, 0] }
        Box { y: 1.45; size: [7.3, 1.15, 2.3]; color: Tone.navy }
        Box { y: 0.35; size: [7.4, 1.1, 2.4] }
        Roundel { at: [2.3, 0.55, 0]; radius: 0.55; height: 2.5; sides: 8; mirror: "x"; color: Tone.ink }
    }
    Group {
        at: [5, 0, 6.4]

        Box { y: 2.6; size: [4, 0.2, 2.2]; turn: [-8, 0, 0]; color: Tone.blue }
        Box { z: -0.8; size: [3.6, 2.6, 0.12]; color: Tone.paleGlass }
        Islander { places: [[-0.8, 0, 0.4], [0.7, 0, 0.6]]; colors: [Tone.green, Tone.pink] }
    }
    Patch { z: 3.5; width: 1.4; depth: 0.2; layer: 2; grid: [6, 1, 1]; spacing: [2.4, 0, 0]; color: Tone.yellow }
    Patch { z: 3.5; width: 14.6; depth: 9.6; color: Tone.asphalt }
    Plot {}
}
