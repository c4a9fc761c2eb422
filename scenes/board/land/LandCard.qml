import QtQuick
import Vellocarta

// A property's card. One tab lists all its figures; the other keeps to two and leaves the view to the close-up.
Card {
    id: card
    objectName: "LandCard"

    readonly property FigureSheet _sheet: transport.Scene.active ? transport : utility.Scene.active ? utility : street

    width: 560
    height: empty.visible ? empty.height : pages.y + pages.height + 18

    Behaviour { id: view; type: "LandCardView"; property bool mortgaged }

    Rectangle {
        id: tabs
        objectName: "ViewMode"
        x: 14
        y: 14
        width: card.width - 28
        height: 92
        radius: height / 2
        visible: !empty.visible
        color: Theme.sand

        LandCardTab { objectName: "BTN_LandCardInfo"; key: "TabInfo"; chosen: info.visible }
        LandCardTab { objectName: "BTN_LandCard3DView"; x: width; key: "Tab3D"; chosen: !info.visible }
    }

    Column {
        id: pages
        x: 18
        y: tabs.y + tabs.height + 8
        width: card.width - 2 * x
        visible: !empty.visible

        Column {
            id: info
            objectName: "CardInfo"
            width: pages.width

            FigureSheet {
                id: street
                objectName: "RealEstate"
                viewClass: "RealEstateCardView"
                hasUpgrades: true

                FigureRow { objectName: "TXT_RentInitial"; key: "LandRent" }
                FigureRow { objectName: "TXT_RentWithColorSet"; key: "RentWithFullSet" }
                FigureRow { objectName: "TXT_Upgrade1"; key: "RentAtLevel"; level: 1 }
                FigureRow { objectName: "TXT_Upgrade2"; key: "RentAtLevel"; level: 2 }
                FigureRow { objectName: "TXT_Upgrade3"; key: "RentAtLevel"; level: 3 }
                FigureRow { objectName: "TXT_Upgrade4"; key: "RentAtLevel"; level: 4 }
                FigureRow { objectName: "TXT_Upgrade5"; key: "RentAtLevel"; level: 5 }
            }

            FigureSheet {
                id: transport
                objectName: "Transport"
                viewClass: "TransportCardView"

                FigureRow { objectName: "TXT_RentInitial"; key: "LandRent" }
                FigureRow { objectName: "TXT_2TransportsRent"; key: "RentTwoLines" }
                FigureRow { objectName: "TXT_3TransportsRent"; key: "RentThreeLines" }
                FigureRow { objectName: "TXT_4TransportsRent"; key: "RentFourLines" }
            }

            FigureSheet {
                id: utility
                objectName: "Utility"
                viewClass: "UtilityCardView"

                FigureRow { objectName: "TXT_Rent4Times"; key: "LandRent"; valueKey: "DiceTimesFour" }
                FigureRow { objectName: "TXT_Rent10Times"; key: "RentBothUtilities"; valueKey: "DiceTimesTen" }
            }
        }

        Column {
            objectName: "Card3D"
            width: pages.width

            FigureRow { objectName: "TXT_ShownPrice"; key: "LandPrice"; bold: true; caption: card._sheet.price }
            FigureRow { objectName: "TXT_ShownRent"; key: "LandRent"; caption: card._sheet.rent }
        }
    }

    Rectangle {
        objectName: "IMG_CardMortgaged"
        anchors { left: parent.right; leftMargin: Theme.gap }
        y: 26
        width: stamp.x + stamp.width + Theme.margin
        height: 68
        radius: height / 2
        visible: view.mortgaged && !empty.visible
        color: Theme.coral

        Icon { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; sprite: "lock"; size: 40; color: Theme.white }
        Label { id: stamp; x: 76; height: parent.height; key: "LandIsMortgaged"; size: 32; color: Theme.white }
    }

    Item {
        id: empty
        objectName: "NoProperties"
        width: card.width
        height: 280

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 48; sprite: "domain_disabled"; size: 110; color: Theme.softInk }
        Label {
            x: Theme.margin
            y: 180
            width: parent.width - 2 * x
            key: "NoProperties"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
