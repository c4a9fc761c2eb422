import Vellocarta

// A wide store under a giant trolley, with a car park in front.
Group {
    Group {
        z: -3.6

        Group {
            at: [0, 5.2, 2.6]

            Emblem { at: [0, 2.7, 0.35]; icon: Emblem.Trolley; height: 3.2; depth: 0.15; color: Tone.white }
            Roundel { y: 2.7; radius: 2.5; height: 0.6; sides: 16; color: Tone.teal }
            Roundel { y: 2.7; radius: 2.8; height: 0.4; sides: 16; color: Tone.white }
        }
        RoofUnit { places: [[-5, 5.1, -2.4], [-3, 5.1, -2.4], [5, 5.1, 1.5]] }
        Box { at: [3, 5.1, -2]; size: [5.4, 0.7, 2.2]; taper: [0.85, 0]; color: Tone.paleGlass }
        FlatRoof { y: 5; width: 14; depth: 9; color: Tone.teal }
        Box { at: [0, 3.1, 5.4]; size: [6, 0.5, 2.2]; color: Tone.orange }
        Box { at: [2.7, 0, 6.2]; size: [0.3, 3.1, 0.3]; mirror: "x"; color: Tone.white }
        Casement { at: [0, 0.25, 4.5]; width: 12.6; height: 2.7; lights: 8; frame: Tone.slate; glass: Tone.paleGlass }
        Box { y: 3.7; size: [14.1, 0.5, 9.1]; color: Tone.orange }
        Storeys { width: 14; height: 5; depth: 9; columns: 0; windowWidth: 2; color: Tone.white }
    }
    ParkedCar { places: [[-5.6, 0, 6], [0, 0, 6.2, 180], [5.6, 0, 6]]; colors: [Tone.yellow, Tone.red, Tone.blue] }
    Patch { z: 6.1; width: 0.16; depth: 4; layer: 2; grid: [4, 1, 1]; spacing: [2.8, 0, 0]; color: Tone.white }
    Patch { z: 5.9; width: 14.4; depth: 5; color: Tone.asphalt }
    Plot {}
}
