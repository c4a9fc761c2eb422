import Vellocarta

// Something painted on the ground or on a roof. Of two that overlap, the one of the higher `layer` shows.
Box {
    id: patch

    property real width: 1
    property real depth: 1
    property int layer: 1

    y: 0.03 * patch.layer
    size: [patch.width, 0, patch.depth]
}
