import QtQuick
import QtQuick.Layouts
import Vellocarta

// The running offer.
DialogWindow {
    objectName: "SalesWindow"
    showOverlayLayer: true
    titleKey: "OfferOfTheDay"
    symbol: "local_offer"
    accent: Theme.coral
    cardWidth: 1160
    behaviours: Behaviour { type: "SalesWindowView" }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 380
        radius: Theme.radius
        color: Theme.mist

        BundlePicture { objectName: "Products"; x: 30; width: 620; height: parent.height }
        Icon { x: 650; anchors.verticalCenter: parent.verticalCenter; sprite: "add"; size: 72; color: Theme.softInk }
        Icon { x: 800; y: 70; sprite: "tv_off"; size: 160; color: Theme.coral }
        Label { x: 730; y: 250; width: 300; key: "NoAds"; heading: true; horizontalAlignment: Text.AlignHCenter }
    }

    Paragraph { objectName: "TXT_Message"; Layout.fillWidth: true; size: Theme.buttonSize }

    RowLayout {
        spacing: Theme.smallGap

        Icon { sprite: "timer"; color: Theme.coral }
        Label { objectName: "TXT_Timer"; Layout.fillWidth: true; bold: true; size: 52; color: Theme.coral }
        PushButton { objectName: "BTN_BuyProduct"; Layout.preferredWidth: 480; labelName: "TXT_Price"; symbol: "attach_money"; size: 52; color: Theme.sun }
    }
}
