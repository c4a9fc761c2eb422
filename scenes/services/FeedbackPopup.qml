import QtQuick
import QtQuick.Layouts
import Vellocarta

// The quick feedback popup of the F1 key. It stands outside the window stack, above all windows.
ScaledCanvas {
    objectName: "FeedbackPopup"

    Behaviour {
        id: popup
        type: "StomtPopup"
        property bool wish: true
        property string targetPicture
    }

    Item {
        objectName: "Popup"
        anchors.fill: parent
        Scene.active: false

        Dimmer { Scene.active: true }

        DialogCard {
            width: 1200
            closable: false

            RowLayout {
                spacing: Theme.gap

                RoundPicture { implicitWidth: 104; picture: popup.targetPicture; symbol: "casino" }
                Label { objectName: "TXT_TargetName"; Layout.fillWidth: true; heading: true; size: Theme.buttonSize }
                PushButton { objectName: "BTN_Wish"; key: "IWish"; color: popup.wish ? Theme.sea : Theme.sand }
                PushButton { objectName: "BTN_Like"; key: "ILike"; color: popup.wish ? Theme.sand : Theme.leaf }
            }

            FeedbackField {
                id: message
                objectName: "INPUT_Message"
                maximumLength: 1000
                counterName: "TXT_CharactersLeft"
                hoverEnabled: true
                onHoveredChanged: if (message.hovered) popup.send("BeginTyping")
                onActiveFocusChanged: if (message.activeFocus) popup.send("BeginTyping")
            }

            Paragraph {
                objectName: "TXT_PopupError"
                Layout.fillWidth: true
                key: "FeedbackConnectionProblem"
                color: Theme.coral
            }

            RowLayout {
                spacing: Theme.gap

                OnOffSwitch { objectName: "SLDR_Screenshot" }
                Paragraph {
                    Layout.fillWidth: true
                    key: "FeedbackScreenshot"
                    size: Theme.smallSize
                    horizontalAlignment: Text.AlignLeft
                }
                PushButton { objectName: "BTN_ClosePopup"; key: "Close"; color: Theme.sand }
                PushButton { objectName: "BTN_Post"; key: "FeedbackSend"; color: Theme.sun }
            }
        }
    }
}
