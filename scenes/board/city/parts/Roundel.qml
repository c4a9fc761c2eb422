import Vellocarta

// A disc that is centred on its origin and faces +z. Its `height` is its thickness.
Cylinder {
    height: 0.2
    centered: true
    turn: [90, 0, 0]
}
