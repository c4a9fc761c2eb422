import Vellocarta

// A flat upright rectangle that stands on its origin and faces +z, as the city's fronts do.
Box {
    id: pane

    property real width: 1
    property real height: 1

    size: [pane.width, pane.height, 0]
    turn: [0, 180, 0]
}
