import QtQuick
import QtQuick.Shapes

// A gem of the reward wallet.
Item {
    id: gem

    property int size: 56

    width: gem.size
    height: gem.size

    component Facet: ShapePath {
        /// An SVG path on a square of 100 by 100.
        property alias outline: svg.path
        /// From 0, the darkest, to 1.
        property real light

        scale: Qt.size(gem.size / 100, gem.size / 100)
        fillColor: Qt.hsla(0.75, 0.68, 0.42 + 0.42 * light, 1)
        strokeColor: "transparent"

        PathSvg { id: svg }
    }

    Shape {
        // Drawn at twice the size and scaled down, for smooth edges.
        width: gem.size
        height: gem.size
        layer.enabled: true
        layer.smooth: true
        layer.textureSize: Qt.size(2 * gem.size, 2 * gem.size)

        Facet { outline: "M24 12 H76 L98 40 L50 94 L2 40 Z"; light: 0.35 }
        Facet { outline: "M24 12 H76 L98 40 H2 Z"; light: 0.65 }
        Facet { outline: "M24 12 L31 40 H2 Z M50 12 L69 40 H31 Z"; light: 1 }
        Facet { outline: "M31 40 H69 L50 94 Z"; light: 0.55 }
        Facet { outline: "M69 40 H98 L50 94 Z"; light: 0 }
    }
}
