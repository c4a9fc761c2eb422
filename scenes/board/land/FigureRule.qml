import QtQuick
import Vellocarta

// A thin line between the figures of a card.
Item {
    width: parent ? parent.width : 0
    height: 12

    Rectangle { x: 16; y: 5; width: parent.width - 32; height: 2; color: Theme.line }
}
