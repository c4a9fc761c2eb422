import QtQuick
import QtQuick.Layouts
import Vellocarta

// A service's short message.
SheetFrame {
    id: sheet

    property alias messageKey: message.key
    property string detail

    symbol: "info"
    closable: false

    Paragraph { id: message; objectName: "TXT_Notice"; Layout.fillWidth: true }

    Paragraph {
        Layout.fillWidth: true
        visible: sheet.detail !== ""
        caption: sheet.detail
        size: Theme.smallSize
        color: Theme.softInk
    }

    DialogAnswers {
        PushButton { objectName: "BTN_OK"; key: "OK"; color: Theme.sun; onClicked: sheet.answer("ok") }
    }
}
