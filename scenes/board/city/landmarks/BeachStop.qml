import Vellocarta

// A car park by the beach, with a camper van and an ice-cream kiosk.
Group {
    Group {
        at: [-5.4, 0, -5.4]

        Sphere { y: 11.5; radius: 0.45; sides: 6; color: Tone.red }
        Sphere { radius: 1.55; sides: 10; places: [[-0.8, 8.7, 0.7], [0.8, 8.7, -0.7], [0, 10, 0, 0, 0.9]]; colors: [Tone.pink, "#a6e8c6", Tone.cream] }
        Cylinder { y: 4; radius: 0.3; topRadius: 1.9; height: 4.3; sides: 12; flat: true; stripes: ["#e8b064", "#d99a4e"] }
        Lathe { profile: [[4.3, 2.7], [4.3, 3.1], [0, 4.7]]; sides: 16; flat: true; stripes: [Tone.pink, Tone.white] }
        Pane { at: [0, 1.2, 2.82]; width: 1.9; height: 1.3; ring: 8; color: Tone.ink }
        Cylinder { y: 1; radius: 3.4; height: 0.2; sides: 8; turn: [0, 22.5, 0]; flat: true; color: Tone.white }
        Cylinder { radius: 3; height: 3; sides: 8; turn: [0, 22.5, 0]; flat: true; color: "#8fdccb" }
    }
    Group {
        at: [6.4, 0, 5.6]

        Slab { y: 3.25; outline: [[0, -2.6], [0.6, -1], [0.6, 1], [0, 2.6], [-0.6, 1], [-0.6, -1]]; height: 0.16; color: Tone.yellow }
        Box { y: 2; size: [2.62, 0.75, 1.1]; grid: [1, 1, 3]; spacing: [0, 0, 1.4]; color: Tone.glass }
        Box { y: 2; size: [2, 0.75, 5.24]; color: Tone.glass }
        Box { y: 1.5; size: [2.6, 1.7, 5.2]; bevel: 0.35; color: Tone.white }
        Box { y: 0.35; size: [2.65, 1.45, 5.3]; round: 0.5; roundSteps: 2; color: Tone.teal }
        Cylinder { at: [0, 0.5, 1.6]; radius: 0.52; height: 2.8; sides: 8; centered: true; turn: [0, 0, 90]; mirror: "z"; color: Tone.ink }
    }
    Group {
        at: [8, 0, -2]
        turn: [0, 45, 0]

        Emblem { at: [0, 5.9, 0.24]; text: "P"; height: 2.1; color: Tone.white }
        Extrusion { y: 5.9; outline: [[-1.7, -1.7], [1.7, -1.7], [1.7, 1.7], [-1.7, 1.7]]; round: 0.6; depth: 0.4; color: Tone.blue }
        Box { size: [0.25, 4.4, 0.25]; color: Tone.white }
    }
    ParkedCar { places: [[-6.4, 0, 6], [-0.2, 0, 6, 180]]; colors: [Tone.red, Tone.yellow] }
    CoconutPalm { places: [[3, 0, -8, 20, 1.3], [8, 0, -8, 160, 1.1], [-9.4, 0, 1, 60]] }
    Parasol { at: [3.4, 0, -2.4]; stripe: Tone.teal }
    Islander { places: [[-1.4, 0, -2], [-0.6, 0, -0.8, 0, 0.7]]; colors: Tone.festive }
    Patch { at: [0, 0, 6]; width: 0.18; depth: 5.6; layer: 2; grid: [6, 1, 1]; spacing: [3.2, 0, 0]; color: Tone.white }
    Patch { z: 6.2; width: 20; depth: 8; round: 1; color: Tone.asphalt }
    CornerPlot { color: Tone.sand }
}
