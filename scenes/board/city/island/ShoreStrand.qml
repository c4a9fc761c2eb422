import Vellocarta

// A flat band of the shore between two of its distances from the island's edge.
Slab {
    property real from
    property real to

    outline: BoardLayout.shoreLine(to)
    holes: [BoardLayout.shoreLine(from)]
    height: 0
}
