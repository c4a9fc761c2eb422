import QtQuick
import QtQuick.Layouts
import Vellocarta

// Asks the player to rate the game.
SheetFrame {
    id: sheet

    property string message
    property string rateText
    property string postponeText
    property string refuseText

    symbol: "thumb_up"
    accent: Theme.leaf
    cardWidth: 1180
    closable: false

    Row {
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 5

            Icon { sprite: "star"; size: 112; color: Theme.sun }
        }
    }

    Paragraph { objectName: "TXT_RateMessage"; Layout.fillWidth: true; caption: sheet.message }

    DialogAnswers {
        PushButton { objectName: "BTN_Refuse"; caption: sheet.refuseText; color: Theme.sand; onClicked: sheet.answer("refuse") }
        PushButton { objectName: "BTN_Later"; caption: sheet.postponeText; onClicked: sheet.answer("cancel") }
        PushButton { objectName: "BTN_Rate"; caption: sheet.rateText; color: Theme.sun; onClicked: sheet.answer("rate") }
    }
}
