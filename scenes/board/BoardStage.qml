pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// The 3D half of the board scene: the view with its cameras, the dice and the token moves, the picture that stands in
// for the view behind windows, and the gestures on the board. Nodes declared inside it go into the view.
Item {
    id: stage

    default property alias nodes: view.data
    property alias environment: view.environment
    readonly property vector3d eye: view.camera.position
    readonly property alias closeUp: landCamera.visible
    readonly property real aspect: height > 0 ? width / height : 16 / 9

    anchors.fill: parent

    data: [
        Behaviour { id: cameras; type: "CamerasManager" },

        View3D {
            id: view

            anchors.fill: parent
            camera: landCamera.visible ? landCamera : panCamera.visible ? panCamera : mainCamera

            Node {
                objectName: "DiceManager"
                Behaviour { type: "RollDiceManager" }
            }
            Node {
                objectName: "MoveManager"
                Behaviour { type: "TokenMoveManager" }
            }

            StageLens {
                id: mainCamera
                aspect: stage.aspect
                objectName: "MainCamera"

                // Out at sea, so that a game opens with a flight to the island.
                position: Qt.vector3d(-150, 330, -420)
                eulerRotation: BoardLayout.anglesOfView(Qt.vector3d(-150, 330, -420), Qt.vector3d(0, 0, 0))

                Behaviour { type: "MainCamera" }
            }
            StageLens {
                id: panCamera
                aspect: stage.aspect
                objectName: "PanCamera"

                Behaviour { id: touchCamera; type: "BoardTouchCamera" }
                Behaviour { type: "PanCamera" }
            }
            StageLens {
                id: landCamera
                aspect: stage.aspect
                objectName: "LandCamera"

                readonly property var pose: closeUp.following ? mainCamera : LandShots.pose(closeUp.shot, closeUp.seconds, closeUp.besideList)

                position: landCamera.pose.position
                eulerRotation: landCamera.pose.eulerRotation

                Behaviour {
                    id: closeUp
                    type: "LandCamera"

                    property int shot: 1
                    property real seconds
                    property bool following
                    property bool besideList
                }
            }
        },

        CloseUpVignette {
            anchors.fill: parent
            visible: Scene.drawn && landCamera.visible && !closeUp.following && !(closeUp.shot in LandShots.scenes)
            offCentre: LandShots.offCentre(closeUp.shot, closeUp.besideList)
        },

        FrozenBoard {
            objectName: "ScreenShotCanvas"
            anchors.fill: parent
            view: view
            interrupted: landCamera.visible
        },

        BoardGestures {
            objectName: "BoardGestures"
            anchors.fill: parent
            onTapped: where => cameras.send("Tap", where)
            onDragged: where => { if (panCamera.visible) touchCamera.send("DragTo", where) }
            onDragEnded: if (panCamera.visible) touchCamera.send("EndDrag")
            onPinchingChanged: if (panCamera.visible) touchCamera.send("Pinching", pinching)
            onZoomed: factor => { if (panCamera.visible) touchCamera.send("Zoom", factor) }
        }
    ]
}
