import Vellocarta

// The road between the buildings and the park, with its pavements and crossings.
Group {
    Group {
        ring: 4
        color: Tone.white

        Patch { z: BoardLayout.roadMiddle; width: 4; depth: 0.7; grid: [1, 1, 6]; spacing: [0, 0, 1.35] }
        Group {
            mirror: "x"
            Patch { at: [28, 0, BoardLayout.roadMiddle]; width: 2.6; depth: 0.35; grid: [8, 1, 1]; spacing: [6, 0, 0] }
        }
        StreetLamp { z: BoardLayout.roadMiddle - 5.6; grid: [4, 1, 1]; spacing: [30, 0, 0] }
        Slab { y: -0.1; outline: [[72, 72], [56, 72], [64, 68], [68, 64], [72, 56]]; height: 0; color: Tone.grass }
        Bush { places: [[69, 0, 69, 0, 1.8], [65.6, 0, 70.4, 0, 1.1], [70.4, 0, 65.6, 0, 1.1]]; color: Tone.darkLeaf }
    }
    RoundedRing { width: BoardLayout.roadWidth; color: Tone.asphalt }
    RoundedRing { middle: BoardLayout.roadMiddle - 5.6; cornerRadius: BoardLayout.roadCornerRadius - 5.6; width: 2.2; color: Tone.paving }
    RoundedRing { middle: BoardLayout.roadMiddle + 5.6; cornerRadius: BoardLayout.roadCornerRadius + 5.6; width: 2.2; color: Tone.paving }
}
