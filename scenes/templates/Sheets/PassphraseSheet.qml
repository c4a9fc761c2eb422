import QtQuick
import QtQuick.Layouts
import Vellocarta

// Asks for the file and the passphrase of a wallet's backup.
SheetFrame {
    id: sheet

    property bool restoring
    property alias path: file.text
    readonly property alias passphrase: secret.text
    /// The key of what went wrong at the last attempt; empty for nothing.
    property string errorKey

    component Field: InputBox {
        Layout.fillWidth: true
        maximumLength: 1000
        // Nothing typed here is ever shown as markup.
        validator: null
    }

    titleKey: sheet.restoring ? "WalletRestoreTitle" : "WalletBackupTitle"
    symbol: "lock"
    cardWidth: 1280

    Paragraph {
        Layout.fillWidth: true
        key: sheet.errorKey || (sheet.restoring ? "WalletRestoreHint" : "WalletBackupHint")
        objectName: "TXT_Hint"
        color: sheet.errorKey ? Theme.coral : Theme.ink
    }

    Field {
        id: file
        objectName: "INPUT_Path"
        placeholderKey: "WalletFile"
        font.pixelSize: Theme.smallSize + 2
        KeyNavigation.tab: secret
    }

    RowLayout {
        spacing: Theme.gap

        Field {
            id: secret
            objectName: "INPUT_Passphrase"
            placeholderKey: "WalletPassphrase"
            echoMode: TextInput.Password
            KeyNavigation.tab: again
        }

        Field {
            id: again
            objectName: "INPUT_PassphraseAgain"
            visible: !sheet.restoring
            placeholderKey: "WalletPassphraseAgain"
            echoMode: TextInput.Password
            sprite: secret.text.startsWith(again.text) ? "correct" : "incorrect"
        }
    }

    DialogAnswers {
        PushButton {
            objectName: "BTN_Confirm"
            key: sheet.restoring ? "WalletRestore" : "WalletBackup"
            color: Theme.sun
            interactable: sheet.path !== "" && secret.text !== "" && (sheet.restoring || again.text === secret.text)
            onClicked: sheet.answer("confirm")
        }
    }
}
