import QtQuick
import Vellocarta

// A terrace of the hill town, with its greenery at the edge.
Slab {
    id: terrace

    color: "#f0d2a4"; flat: true
    Slab { y: terrace.height - 3.2; outline: terrace.outline; stretch: [1.006, 1, 1.01]; height: 0.8; color: "#dcb588" }
    // Greenery that spills over the edge of the side in view.
    Sphere {
        radius: 1.7; sides: 7; stretch: [1.3, 0.9, 1]; colors: [Tone.leaf, Tone.darkLeaf, Tone.grass]
        places: Array.from(terrace.outline).filter(([, z], i) => z > 0 && i % 5 < 3)
            .map(([x, z], i) => [x, terrace.height - 0.9, z, i * 40, Math.min(terrace.height / 8, 1) * (1 + 0.3 * Math.sin(i * 2.2))])
    }
    Slab { y: terrace.height - 0.9; outline: terrace.outline; stretch: [1.015, 1, 1.02]; height: 1; color: Tone.grass }
}
