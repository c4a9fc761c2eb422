import QtQuick
import Vellocarta

// The main menu's button for the running offer, with its bundle and its countdown.
Item {
    id: panel

    signal clicked

    width: 540
    height: 190

    Pressable {
        id: button
        objectName: "BTN_Sales"
        anchors.fill: parent
        onClicked: panel.clicked()

        ButtonFace {
            control: button
            color: Theme.coral

            Rectangle {
                x: 12; y: 12; width: 230
                height: parent.height - 24
                radius: Theme.smallRadius + 2
                color: Theme.paper

                Repeater {
                    model: ["First", "Second", "Third", "Fourth", "Fifth"]

                    BundlePicture {
                        required property int index
                        required property string modelData
                        objectName: `PNL_${modelData}Products`
                        anchors.fill: parent
                        bundle: index
                        Scene.active: false
                    }
                }
            }

            Label { x: 262; y: 30; width: 256; key: "OfferOfTheDay"; heading: true; size: 36; color: Theme.white; horizontalAlignment: Text.AlignHCenter }
            Icon { x: 282; y: 100; sprite: "timer"; size: 48; color: Theme.white }
            Label { objectName: "TXT_Timer"; x: 340; y: 94; width: 180; bold: true; size: 44; color: Theme.white }
        }
    }
}
