import QtQuick
import QtQuick.Layouts
import Vellocarta

// The month without adverts, or the thanks for it.
Card {
    width: 1200
    height: 620

    ColumnLayout {
        objectName: "RemoveAds"
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        Icon { Layout.alignment: Qt.AlignHCenter; sprite: "tv_off"; size: 140; color: Theme.coral }
        Label { Layout.fillWidth: true; key: "RemoveAdsTitle"; heading: true; size: Theme.titleSize; horizontalAlignment: Text.AlignHCenter }
        Paragraph { Layout.fillWidth: true; Layout.fillHeight: true; key: "RemoveAdsText"; color: Theme.softInk }
        PushButton { objectName: "BTN_RemoveAds"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 420; caption: "1.99"; symbol: "attach_money"; color: Theme.sun }
        Paragraph { objectName: "TXT_Support"; Layout.fillWidth: true; Layout.preferredHeight: Theme.touch; key: "ThanksForSupport"; bold: true; color: Theme.leaf }
    }
}
