import Vellocarta

// A striped lighthouse on its rock, 22 high.
Group {
    Cone { y: 20; radius: 2.4; height: 2.2; sides: 10; color: Tone.red }
    Cylinder { y: 17.6; radius: 1.6; height: 2.4; sides: 8; color: Tone.lamplight; glow: 1 }
    Cylinder { y: 17; radius: 2.8; height: 0.6; color: Tone.slate }
    Repeat {
        model: 5

        Cylinder { required property int index; y: 3 + 2.8 * index; radius: 3.2 - 0.27 * index; topRadius: 2.93 - 0.27 * index; height: 2.8; color: index % 2 ? Tone.red : Tone.white }
    }
    Lathe { profile: [[8, 0], [6.6, 2.4], [4.6, 3.4], [0, 3.4]]; sides: 7; flat: true; color: "#b9b4c9" }
}
