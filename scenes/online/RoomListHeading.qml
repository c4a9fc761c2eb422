import QtQuick
import Vellocarta

// The title above a list of rooms.
Label {
    height: 64
    leftPadding: Theme.smallGap
    color: Theme.softInk
    size: Theme.bodySize
    heading: true
}
