import Vellocarta

// A round-headed opening that stands on its origin and faces +z.
Extrusion {
    id: arch

    property real width: 2
    property real height: 3

    outline: [[-arch.width / 2, 0], [arch.width / 2, 0], ...Array.from([0, 30, 60, 90, 120, 150, 180], degrees => [
        Math.cos(degrees * Math.PI / 180) * arch.width / 2,
        arch.height + (Math.sin(degrees * Math.PI / 180) - 1) * arch.width / 2])]
    depth: 0
    turn: [0, 180, 0]
}
