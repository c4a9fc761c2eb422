import QtQuick
import QtQuick.Layouts
import Vellocarta

// The sandbox social network's invitation of friends, which shows what it would carry and sends it to nobody.
SheetFrame {
    id: sheet

    /// The links that the invitation carries, one a line; empty for none.
    property string detail

    titleKey: "SocialInviteTitle"
    symbol: "group_add"

    Paragraph { Layout.fillWidth: true; key: "SocialInviteNotice" }
    Paragraph { Layout.fillWidth: true; visible: sheet.detail !== ""; key: "SocialInviteLinks" }

    Paragraph {
        objectName: "TXT_InviteLinks"
        Layout.fillWidth: true
        visible: sheet.detail !== ""
        caption: sheet.detail
        size: Theme.smallSize
        color: Theme.softInk
    }

    DialogAnswers {
        PushButton {
            objectName: "BTN_Send"
            key: "SocialInviteSend"
            symbol: "send"
            color: Theme.sun
            onClicked: sheet.answer("send")
        }
    }
}
