import QtQuick
import QtQuick.Layouts
import Vellocarta

// Shows the saved screenshot, and offers to open it with the desktop.
SheetFrame {
    id: sheet

    property string path
    /// The file's URL.
    property string picture
    property string subject
    property string message

    titleKey: "ShareAction"
    cardWidth: 1440

    RowLayout {
        spacing: Theme.padding

        Image {
            Layout.preferredWidth: 720
            Layout.preferredHeight: 405
            source: sheet.picture
            cache: false
            mipmap: true
            fillMode: Image.PreserveAspectFit
        }

        ColumnLayout {
            spacing: Theme.smallGap

            Label { caption: sheet.subject; heading: true; size: Theme.buttonSize; color: Theme.sea }
            Paragraph { Layout.fillWidth: true; caption: sheet.message; horizontalAlignment: Text.AlignLeft }
        }
    }

    SandboxNote { key: "ShareSavedTo"; args: [sheet.path] }

    DialogAnswers {
        PushButton {
            objectName: "BTN_Open"
            key: "ShareOpen"
            symbol: "open_in_new"
            color: Theme.sun
            onClicked: sheet.answer("open")
        }
    }
}
