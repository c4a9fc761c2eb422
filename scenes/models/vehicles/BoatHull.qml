import QtQuick
import Vellocarta

// A hull 10 long with its wake, in the colour that it is given. The waterline is at the origin and the bow towards -z.
Group {
    id: hull

    readonly property var plan: [[0, -5.4], [1.5, -3], [1.9, 0], [1.6, 4.4], [-1.6, 4.4], [-1.9, 0], [-1.5, -3]]

    Group {
        y: 0.12; color: "#d8f5fb"; glow: 1
        Slab { outline: hull.plan; stretch: [1.28, 1, 1.14]; height: 0; round: 1.2; roundSteps: 2 }
        Slab { outline: [[1.2, 2], [2.3, 2], [3.6, 9], [4.4, 16], [2.7, 9]]; height: 0; mirror: "x"; color: "#a5e4f6" }
        Slab { outline: [[-0.9, 5], [0.9, 5], [0, 12]]; height: 0; color: "#a5e4f6" }
    }
    Slab { outline: hull.plan; height: 1.1 }
    Slab { y: 1.1; outline: hull.plan; scale: 1.05; height: 0.28; color: ToyColors.white }
    Slab { y: 1.43; outline: hull.plan; scale: 0.88; height: 0; color: "#e8b77c" }
}
