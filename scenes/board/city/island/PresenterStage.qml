import Vellocarta

// The open-air stage from which the cards are presented. Its audience sits towards +z.
Group {
    id: stage

    readonly property real floor: BoardLayout.presenterPosition.y

    Group {
        at: [0, stage.floor, -4.6]
        scale: 1.25

        Sphere { at: [7.7, 0.4, 0.6]; radius: 0.36; sides: 5; ring: 11; ringAxis: "z"; ringSweep: 174; color: Tone.lamplight; glow: 1 }
        Lathe { profile: [[7.1, -0.4], [8.3, -0.4], [8.3, 0.5], [7.1, 0.5], [7.1, -0.4]]; sweep: 180; sides: 14; turn: [90, 0, 0]; color: Tone.white }
        Cylinder { radius: 7.2; height: 0.4; centered: true; sweep: 180; sides: 11; turn: [90, 0, 0]; flat: true; stripes: ["#ffd873", "#ffb84d"] }
    }
    Cylinder { y: stage.floor + 0.03; radius: 4.2; height: 0; sides: 20; color: Tone.red }
    Cylinder { y: stage.floor - 0.3; radius: 7.4; height: 0.3; sides: 20; stretch: [1.7, 1, 0.9]; color: "#e8bb82" }
    Cylinder { radius: 7.1; height: stage.floor - 0.3; sides: 28; stretch: [1.7, 1, 0.9]; flat: true; stripes: [Tone.teal, Tone.white] }
    ParkBench { at: [4.4, 0, 11]; turn: [0, 180, 0]; grid: [2, 1, 2]; spacing: [3, 0, 2.8]; mirror: "x" }
    Patch { z: 4; width: 28; depth: 23; round: 7; layer: 2; color: Tone.paving }
}
