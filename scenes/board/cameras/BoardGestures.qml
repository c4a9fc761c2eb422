import QtQuick

// Tells taps, drags, pinches and turns of the wheel apart. It gets only what no control above it has taken.
PinchArea {
    id: area

    property bool pinching: false

    // Points are in window pixels.
    signal tapped(point where)
    signal dragged(point where)
    signal dragEnded()
    // Above 1 to come nearer.
    signal zoomed(real factor)

    onPinchStarted: area.pinching = true
    onPinchFinished: area.pinching = false
    onPinchUpdated: pinch => area.zoomed(pinch.scale / pinch.previousScale)

    MouseArea {
        id: pointer

        readonly property real tapSlack: area.height / 60
        readonly property real zoomPerNotch: 1.2
        property point start
        property bool dragging: false

        anchors.fill: parent

        onPressed: mouse => {
            pointer.start = Qt.point(mouse.x, mouse.y)
            pointer.dragging = false
        }
        onPositionChanged: mouse => {
            if (!pointer.dragging && Math.hypot(mouse.x - pointer.start.x, mouse.y - pointer.start.y) > pointer.tapSlack) {
                pointer.dragging = true
                area.dragged(pointer.start)
            }
            if (pointer.dragging)
                area.dragged(Qt.point(mouse.x, mouse.y))
        }
        onReleased: pointer.dragging ? area.dragEnded() : area.tapped(pointer.start)
        onCanceled: area.dragEnded()
        onWheel: wheel => area.zoomed(Math.pow(pointer.zoomPerNotch, wheel.angleDelta.y / 120))
    }
}
