pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The island's bank, built up storey by storey.
Item {
    id: building

    readonly property int stageCount: 6
    property int stage: 0
    property bool grey: false

    function tone(colour: color): color {
        return building.grey ? Qt.hsla(0.56, 0.2, 0.55 + 0.3 * Qt.darker(colour, 1).hslLightness, 1) : colour;
    }

    width: 400
    height: 400

    RisingBlock { y: 368; width: 400; height: 32; color: building.tone("#D9C49A") }
    RisingBlock { y: 340; width: 350; height: 32; color: building.tone("#EBDAB4") }

    RisingBlock {
        y: 200; width: 300; height: 144; radius: 0
        visible: building.stage >= 1
        color: building.tone("#F0A868")

        RisingBlock { y: 44; width: 60; height: 100; color: building.tone("#124A80") }
    }

    Repeater {
        model: [56, 120, 248, 312]

        Rectangle {
            required property int modelData
            x: modelData; y: 196; width: 32; height: 148; radius: 8
            visible: building.stage >= 2
            color: building.tone(Theme.paper)
        }
    }

    RisingBlock {
        y: 46; width: 190; height: 190; radius: 95
        visible: building.stage >= 4
        z: -1
        color: building.tone("#00A2AF")
    }

    RisingBlock {
        y: 140; width: 350; height: 64
        visible: building.stage >= 3
        color: building.tone("#FF6349")

        RisingBlock {
            y: -14; width: 84; height: 84; radius: 42
            color: building.tone(Theme.sun)
            border { width: 6; color: building.tone(Theme.paper) }

            Label { anchors.centerIn: parent; caption: "¥"; bold: true; size: 48; color: building.tone("#8A5A00") }
        }
    }

    Icon {
        x: 176; y: -18; size: 80
        visible: building.stage >= 5
        z: -2
        sprite: "flag"
        color: building.tone(Theme.coral)
    }
}
