import QtQuick
import QtQuick3D
import Vellocarta

// A model made of shapes: `Figure { Group { Box {} Sphere {} } }`. See docs/models.md.
Model {
    id: figure

    // One shape, usually a Group.
    default property Component shape
    // The colour of the shapes marked `tinted`.
    property alias tint: paint.tint
    property alias wash: paint.wash
    property alias alpha: paint.alpha
    property alias rebuildOn: merged.rebuildOn
    property alias detail: merged.detail
    property alias shadeHeight: merged.shadeHeight
    readonly property MergedMesh mesh: merged
    readonly property Material material: paint

    geometry: MergedMesh { id: merged; active: Scene.drawn; shape: figure.shape }
    materials: Paint { id: paint }
}
