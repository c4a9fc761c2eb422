import Vellocarta

// Clouds over the horizon, for the shots that look out to sea.
Group {
    glow: 0.75
    color: Tone.white

    Repeat {
        // Bearing in degrees, height and size.
        model: [[8, 70, 1.1], [34, 120, 0.8], [-22, 135, 0.9], [-48, 60, 1], [150, 75, 1], [172, 130, 0.8], [196, 62, 1.2], [222, 115, 0.9]]

        Group {
            id: cloud

            required property var modelData

            turn: [0, cloud.modelData[0], 0]

            Sphere {
                radius: 22
                dome: true
                sides: 10
                places: Array.from([[0, 1.2], [-30, 0.8], [28, 0.9], [52, 0.55], [-50, 0.45]],
                                   ([x, size]) => [x * cloud.modelData[2], cloud.modelData[1], 800, 0, size * cloud.modelData[2]])
            }
        }
    }
}
