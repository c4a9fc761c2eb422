import QtQuick

// Tells taps, drags, pinches and turns of the wheel apart. It gets only what no control above it has taken.
PinchArea {
    id: area

    property bool pinching: false

    // Points are in window pixels.
    signal tapped(vector2d point)
    signal dragged(vector2d point)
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
        property vector2d start
        property bool dragging: false

        anchors.fill: parent

        onPressed: mouse => {
            pointer.start = Qt.vector2d(mouse.x, mouse.y)
            pointer.dragging = false
        }
        onPositionChanged: mouse => {
            const point = Qt.vector2d(mouse.x, mouse.y)
            if (!pointer.dragging && point.minus(pointer.start).length() > pointer.tapSlack) {
                pointer.dragging = true
                area.dragged(pointer.start)
            }
            if (pointer.dragging)
                area.dragged(point)
        }
        onReleased: pointer.dragging ? area.dragEnded() : area.tapped(pointer.start)
        onCanceled: area.dragEnded()
        onWheel: wheel => area.zoomed(Math.pow(pointer.zoomPerNotch, wheel.angleDelta.y / 120))
    }
}
