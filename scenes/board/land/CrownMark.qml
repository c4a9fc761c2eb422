import QtQuick

// The crown of a street's top level; the icon font has none.
Canvas {
    id: crown

    property color color

    readonly property var _outline: [[0.1, 0.26], [0.31, 0.5], [0.5, 0.16], [0.69, 0.5], [0.9, 0.26], [0.81, 0.8], [0.19, 0.8]]

    onColorChanged: crown.requestPaint()
    onPaint: {
        const context = crown.getContext("2d");
        context.reset();
        context.fillStyle = context.strokeStyle = crown.color;
        context.lineWidth = crown.height / 10;
        context.lineJoin = "round";
        crown._outline.forEach(([x, y], index) => context[index ? "lineTo" : "moveTo"](x * crown.width, y * crown.height));
        context.closePath();
        context.fill();
        context.stroke();
    }
}
