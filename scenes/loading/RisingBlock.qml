pragma ComponentBehavior: Bound
import QtQuick

// A part of the rising building, centred on what it stands on.
Rectangle {
    anchors.horizontalCenter: parent.horizontalCenter
    radius: 10
}
