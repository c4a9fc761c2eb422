import QtQuick

// Covers its parent with a surface of at least 1920 by 1080 units, scaled to fit. One side grows on
// screens of another shape. A View3D belongs outside it, or it would be drawn at the unscaled size.
Item {
    id: canvas

    width: canvas.parent ? canvas.parent.width / canvas.scale : 1920
    height: canvas.parent ? canvas.parent.height / canvas.scale : 1080
    scale: canvas.parent ? Math.max(0.01, Math.min(canvas.parent.width / 1920, canvas.parent.height / 1080)) : 1
    transformOrigin: Item.TopLeft
}
