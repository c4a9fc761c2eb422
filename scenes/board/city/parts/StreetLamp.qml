import Vellocarta

// A lantern on a post, 4 high.
Group {
    Cone { radius: 0.2; height: 4.2; sides: 4; color: Tone.slate }
    Lathe { y: 3.2; profile: [[0.15, 0], [0.42, 0.6]]; sides: 4; color: Tone.lamplight; glow: 1 }
    Cone { y: 3.8; radius: 0.55; height: 0.35; sides: 4; color: Tone.slate }
}
