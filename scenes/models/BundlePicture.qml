pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The token and the die of an offer's bundle, side by side.
Item {
    id: picture

    /// 0 to 4; nothing shows for another.
    property int bundle: -1

    readonly property var _contents: [["Aircraft", "BasicRed"], ["Duck", "NumberYellow"], ["Dog", "NumberGreen"],
                                      ["Fox", "NumberPurpure"], ["Rabbit", "BasicBlue"]][picture.bundle]

    ItemWhenDrawn {
        wanted: picture.visible && picture._contents !== undefined

        Showcase {
            width: picture.width
            height: picture.height
            target: Qt.vector3d(0, 3.3, 0)
            distance: 18
            heading: 0
            elevation: 14

            TokenModel { x: 3; eulerRotation.y: 32; name: picture._contents?.[0] ?? "Base"; color: "#2F86F0" }
            DieModel { x: -3.4; y: 2.6; edge: 3.6; eulerRotation: Qt.vector3d(-24, 36, 8); name: picture._contents?.[1] ?? "BasicWhite" }
        }
    }
}
