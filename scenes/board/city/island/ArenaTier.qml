pragma ComponentBehavior: Bound
import Vellocarta

// A ring of the stadium round the dice tray, this far out from the pitch.
RoundedRing {
    property real from

    middle: BoardLayout.trayEdge + from + width / 2
    cornerRadius: 1.5 + from + width / 2
    width: 1.8
}
