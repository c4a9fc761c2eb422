import QtQuick
import Vellocarta

// The thin bar at a list's right edge that shows how much more there is.
Rectangle {
    id: mark

    required property Flickable list

    parent: mark.list
    x: mark.list.width - width
    y: mark.list.visibleArea.yPosition * mark.list.height
    width: 8
    height: mark.list.visibleArea.heightRatio * mark.list.height
    radius: 4
    color: Theme.softInk
    opacity: mark.list.moving ? 0.7 : 0.35
    visible: mark.list.visibleArea.heightRatio < 0.999
}
