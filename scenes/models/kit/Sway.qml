import QtQuick

// Takes a value smoothly to `to` and back, once in so many `seconds`. When it is stopped it still comes back.
NumberAnimation {
    required property real seconds

    duration: seconds * 1000
    easing.type: Easing.SineCurve
    loops: Animation.Infinite
    alwaysRunToEnd: true
}
