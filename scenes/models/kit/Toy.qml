import QtQuick
import QtQuick3D
import Vellocarta

// A Figure with a glossy finish.
Model {
    id: toy

    default property Component shape
    property alias tint: lacquer.tint
    property alias wash: lacquer.wash
    property alias alpha: lacquer.alpha
    property alias gloss: lacquer.gloss
    property alias rebuildOn: merged.rebuildOn
    property alias detail: merged.detail
    readonly property MergedMesh mesh: merged
    readonly property Material material: lacquer

    geometry: MergedMesh { id: merged; active: Scene.drawn; shape: toy.shape }
    materials: Lacquer { id: lacquer }
}
