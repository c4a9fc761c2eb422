pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import "Ovals.js" as Ovals
import Vellocarta

// The town of the menu with the sea, the boats and the clouds around it. It is seen from +z.
Node {
    id: scene

    // Runs from 0 to 1 in two minutes, in which every motion repeats.
    required property real progress
    property bool moving: true
    readonly property real turn: progress * 2 * Math.PI

    Sea { coast: Ovals.wavy(78, 50); shallows: 30; haze: Theme.haze; moving: scene.moving }
    Figure { id: town; BackdropTown {} }
    GroundShadow { caster: town; level: 3.1; softness: 0.7; ground: Qt.rect(-52, 2, 104, 27) }
    BigWheel { square: 14; position: Qt.vector3d(-46, 3.1, 12); eulerRotation.y: 0; scale: Qt.vector3d(1.4, 1.4, 1.4); running: scene.moving }
    HotAirBalloon { square: 16; position: Qt.vector3d(-10, 51 + 1.5 * Math.sin(scene.progress * 8 * Math.PI), -10); running: false }

    // Adrift off the beach.
    Figure {
        Group {
            places: [[-16, 0.1, 66], [-3, 0.15, 71]]; glow: 1; color: "#e2faff"
            Cylinder { radius: 5.8; height: 0; sides: 20 }
            Lathe { profile: [[7.4, 0], [6.9, 0]]; sides: 20 }
        }
    }
    DieModel { name: "BasicWhite"; edge: 7.5; position: Qt.vector3d(-16, 2.2 + 0.4 * Math.sin(scene.turn * 24), 66); eulerRotation: Qt.vector3d(-14, 152, 10); detail: 0.8 }
    DieModel { name: "BasicRed"; edge: 7.5; position: Qt.vector3d(-3, 2 + 0.4 * Math.cos(scene.turn * 27), 71); eulerRotation: Qt.vector3d(18, 215, -16); detail: 0.8 }

    Repeater3D {
        model: 2

        Node {
            id: course

            required property int index

            eulerRotation.y: 360 * scene.progress + 180 * index - 35
            Figure { position: Qt.vector3d(0, 0, 88); scale: Qt.vector3d(0.8, 0.8, 0.8); eulerRotation: Qt.vector3d(0, -90, 1.2 * Math.sin(scene.turn * 30)); shape: course.index ? trawler : sloop }
        }
    }
    Component { id: sloop; SloopShape {} }
    Component { id: trawler; TrawlerShape {} }

    Figure {
        x: 30 * Math.sin(scene.turn)

        Group {
            places: [[-290, 44, -520, 0, 1.2], [-120, 40, -540, 180, 0.7], [12, 118, -480, 0, 0.8], [120, 44, -520, 180], [250, 50, -500, 0, 0.8], [-450, 95, -520], [400, 120, -450]]
            stretch: [1.25, 1, 0.5]; glow: 0.72

            Sphere { radius: 17; dome: true; sides: 18; places: [[0, 0, 0, 0, 1.25], [-21, 0, 2, 0, 0.8], [22, 0, 3, 0, 0.9], [38, 0, 0, 0, 0.45], [-35, 0, 0, 0, 0.4]] }
        }
    }
}
