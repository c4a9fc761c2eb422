import Vellocarta

// A grocer's with a striped awning and fruit on the pavement.
Group {
    Group {
        at: [-0.8, 0, -2]

        Awning { at: [0, 4.1, 4.5]; width: 9.8; reach: 2.2; bands: 9; stripe: Tone.teal }
        Casement { at: [-1.5, 0.9, 4.5]; width: 5; height: 2.2; lights: 3; glass: Tone.paleGlass }
        Casement { at: [2.9, 0.2, 4.5]; width: 1.6; height: 2.9; lights: 1; glass: Tone.teal }
        Roundel { at: [0, 7.9, 4.6]; radius: 1.15; color: Tone.white }
        Emblem { at: [0, 7.9, 4.75]; icon: Emblem.Basket; height: 1.6; color: Tone.teal }
        GableRoof { y: 6.8; width: 9.4; depth: 9; rise: 3.4; courses: 4; color: Tone.teal }
        Box { at: [-2.6, 8, -2]; size: [1.1, 2.6, 1.1]; color: Tone.brick }
        Storeys { width: 9.4; height: 6.8; depth: 9; columns: 3; firstSill: 4.7; windowHeight: 1.4; color: Tone.cream }
        Box { size: [9.6, 0.7, 9.2]; color: Tone.brick }
    }
    Group {
        at: [-2.4, 0, 5.9]

        Group {
            grid: [3, 1, 1]
            spacing: [2, 0, 0]
            colors: [Tone.red, Tone.yellow, Tone.green]

            Sphere { y: 0.9; radius: 0.42; dome: true; sides: 5; grid: [2, 1, 2]; spacing: [0.75, 0, 0.65] }
            Box { size: [1.7, 0.9, 1.5]; color: Tone.wood }
        }
    }
    Islander { at: [2.4, 0, 6]; color: Tone.orange }
    RoundTree { at: [6, 0, -5]; scale: 1.05 }
    Bush { places: [[5.8, 0, 0], [6.3, 0, 1.5, 30, 0.7]] }
    StreetLamp { at: [5.8, 0, 6.5] }
    Plot {}
}
