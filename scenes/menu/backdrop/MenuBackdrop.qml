pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// The island seen from the sea on a fine day. It fills its item.
Item {
    id: backdrop

    // While this is off nothing moves, and so nothing is drawn again.
    property bool animated: true
    // Where the island lies, from -1 at the left edge to 1 at the right.
    property real islandX: 0

    Repeater {
        model: Scene.drawn ? 1 : 0

        Item {
            anchors.fill: parent

            Rectangle {
                width: parent.width
                height: parent.height * 0.46
                gradient: Gradient {
                    GradientStop { position: 0; color: "#4fb2ee" }
                    GradientStop { position: 0.55; color: Theme.sky }
                    GradientStop { position: 0.9; color: Theme.haze }
                }
            }

            View3D {
                anchors.fill: parent
                camera: lens
                environment: CityEnvironment { backgroundMode: SceneEnvironment.Transparent }

                Playhead { id: day; duration: 120; looping: true; enabled: backdrop.animated }

                // Turned so that the sun shines over the viewer's left shoulder.
                Node {
                    eulerRotation.y: 282

                    PerspectiveCamera {
                        id: lens
                        position: Qt.vector3d(-backdrop.islandX * 105 + 5 * Math.sin(day.progress * 8 * Math.PI), 42, 215)
                        eulerRotation.x: -3.4
                        fieldOfView: 30
                        clipNear: 20
                        clipFar: 4000
                    }
                    BackdropScene { progress: day.progress; moving: backdrop.animated }
                }
            }
        }
    }
}
