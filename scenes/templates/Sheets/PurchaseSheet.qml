import QtQuick
import QtQuick.Layouts
import Vellocarta

// The sandbox store's purchase sheet.
SheetFrame {
    id: sheet

    property string product
    /// The product was bought before.
    property bool owned

    titleKey: "StoreSheetTitle"
    symbol: "shopping_cart"
    closable: false

    Paragraph {
        objectName: "TXT_Product"
        Layout.fillWidth: true
        caption: sheet.product
        bold: true
        size: Theme.buttonSize + 4
        color: Theme.plum
    }

    SandboxNote { key: sheet.owned ? "StoreAlreadyOwned" : "StoreNoCharge" }

    DialogAnswers {
        PushButton { objectName: "BTN_Cancel"; key: "Cancel"; color: Theme.sand; onClicked: sheet.answer("cancel") }
        PushButton { objectName: "BTN_Buy"; key: "StoreConfirm"; color: Theme.sun; onClicked: sheet.answer("buy") }
    }
}
