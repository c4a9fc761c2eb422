import QtQuick

// Turns an angle round and round, once in so many `seconds`.
NumberAnimation {
    required property real seconds
    property bool clockwise: true

    from: 0
    to: from + (clockwise ? -360 : 360)
    duration: seconds * 1000
    loops: Animation.Infinite
}
