import QtQuick
import Vellocarta

// Writing on the ground. It is drawn tall, since it is always seen at a slant.
Item {
    id: writing

    property alias key: label.key
    property alias caption: label.caption
    property alias color: label.color
    property alias size: label.size
    readonly property real tallness: 1.22

    Label {
        id: label
        width: writing.width
        height: writing.height / writing.tallness
        transform: Scale { yScale: writing.tallness }
        bold: true
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 0.78
        wrapMode: Text.WordWrap
    }
}
