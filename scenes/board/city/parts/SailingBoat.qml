import Vellocarta

// A boat that points along +x, with its waterline at the origin and a jib in the colour that it is given.
Group {
    color: Tone.red

    Extrusion { outline: [[0.55, 1.3], [3, 1.1], [0.55, 6]]; depth: 0.08 }
    Extrusion { outline: [[0.25, 1.6], [0.25, 7], [-1.2, 4.6], [-2.6, 1.6]]; depth: 0.08; color: Tone.white }
    Box { x: 0.4; size: [0.16, 7.2, 0.16]; color: Tone.darkWood }
    Slab { y: 0.83; outline: [[-2.6, -0.7], [0.8, -0.85], [2.7, 0], [0.8, 0.85], [-2.6, 0.7]]; height: 0; color: Tone.wood }
    Slab { y: -0.3; outline: [[-2.9, -0.9], [0.9, -1.15], [3.4, 0], [0.9, 1.15], [-2.9, 0.9]]; height: 1.1; color: Tone.white }
}
