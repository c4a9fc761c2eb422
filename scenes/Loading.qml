import QtQuick
import Vellocarta

// The first scene: the game's name, and a building that goes up while the menu loads.
Rectangle {
    objectName: "Loading"
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.sky }
        GradientStop { position: 1; color: Theme.haze }
    }

    Behaviour { type: "RootLoading" }

    ScaledCanvas {
        // The name is written alike in every language, as on the menu, the adverts and the shared texts; a logo
        // for each language is kept so that one can differ.
        GameLogo { objectName: "GameNameEN"; anchors.centerIn: parent; anchors.verticalCenterOffset: -310 }
        GameLogo { objectName: "GameNameRU"; anchors.centerIn: parent; anchors.verticalCenterOffset: -310 }
        GameLogo { objectName: "GameNameUA"; anchors.centerIn: parent; anchors.verticalCenterOffset: -310 }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: grey.y + grey.height - 14
            width: 640
            height: 56
            radius: 28
            color: "#8CCB6A"
        }

        RisingBuilding {
            id: grey
            objectName: "IMG_BuildingGrey"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 90
            grey: true
        }

        RisingBuilding {
            objectName: "IMG_BuildingColor"
            anchors.fill: grey
            opacity: 0
        }

        Label {
            objectName: "TXT_Load"
            anchors.horizontalCenter: parent.horizontalCenter
            y: grey.y + grey.height + 80
            heading: true
            size: Theme.displaySize
        }
    }
}
