pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// Shows the state of the squares of one side, in the frame of the side's middle square. Their faces are one picture,
// which is drawn again only when something on it changes.
Node {
    id: side

    required property BoardCity city
    required property Texture shadows
    // The corner that opens the side.
    required property int corner
    readonly property real pixelsPerUnit: Scene.drawnInSoftware ? 12 : 19

    readonly property real halfLength: BoardLayout.plotsEdge + BoardLayout.cornerPlotSize
    readonly property rect area: Qt.rect(-side.halfLength, -BoardLayout.walkDepth / 2,
                                         2 * side.halfLength + BoardLayout.cornerPlotSize, BoardLayout.cornerPlotSize)
    readonly property var numbers: Array.from({ length: 9 }, (_, index) => side.corner + 1 + index)

    function offsetOf(number: int): real {
        return (side.corner + 5 - number) * BoardLayout.squareWidth
    }

    position: BoardLayout.positionOf(side.corner + 5)
    eulerRotation.y: BoardLayout.yawOf(side.corner)

    // Qt lets a texture that outlives its custom material call into it, so textures come first and go first.
    Texture {
        id: faces
        generateMipmaps: true
        mipFilter: Scene.drawnInSoftware ? Texture.Nearest : Texture.Linear
        tilingModeHorizontal: Texture.ClampToEdge
        tilingModeVertical: Texture.ClampToEdge
        // Only a source of its own gives the texture the smaller copies that keep the far squares from flickering.
        sourceItem: ShaderEffectSource {
            width: side.area.width * side.pixelsPerUnit
            height: side.area.height * side.pixelsPerUnit
            mipmap: true
            sourceItem: SidePicture { city: side.city; corner: side.corner }
        }
    }

    Model {
        geometry: MergedMesh {
            Slab {
                outline: [[side.area.left, side.area.top], [side.area.left, side.area.bottom], ...Array.from([0, 15, 30, 45, 60, 75, 90], degrees => {
                    const bend = BoardLayout.turned(Qt.vector3d(0, 0, side.area.height), degrees)
                    return [side.halfLength + bend.x, side.area.top + bend.z]
                })]
                height: 0
            }
        }
        materials: CityPaint {
            property vector4d area: Qt.vector4d(side.area.x, side.area.y, side.area.width, side.area.height)
            property TextureInput picture: TextureInput { texture: faces }

            shadows: side.shadows
            vertexShader: "qrc:/Vellocarta/board/city/paint/face.vert"
            fragmentShader: "qrc:/Vellocarta/board/city/paint/face.frag"
        }
    }

    Figure {
        rebuildOn: side.numbers.map(number => side.city.square(number).level).join()

        Repeat {
            model: side.numbers

            UpgradeBand {
                required property int modelData

                at: [side.offsetOf(modelData), 0, BoardLayout.bandZ]
                square: side.city.square(modelData)
                cell: side.city.cell(modelData)
            }
        }
    }

    Repeater3D {
        model: side.numbers.filter(number => side.city.cell(number))

        PurchaseEffect {
            id: cheer

            required property int modelData

            function celebrate(color: color) {
                cheer.color = color
                cheer.play()
            }

            position: Qt.vector3d(side.offsetOf(cheer.modelData), 0, BoardLayout.plotZ)
            scale: Qt.vector3d(0.75, 0.75, 0.75)
            Component.onCompleted: side.city.square(cheer.modelData).celebrated.connect(cheer.celebrate)
        }
    }
}
