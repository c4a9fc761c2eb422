import QtQuick
import Vellocarta

// Who the player is: the name to play under, which can be edited, and the social login.
Rectangle {
    id: panel

    /// The view that the name field and its button report to.
    required property Behaviour view
    /// The logged-in person's picture as a URL; empty for none.
    readonly property alias picture: login.picture

    objectName: "ProfilePanel"
    radius: Theme.radius
    color: Theme.sand

    Behaviour { type: "PlayerWindowView" }

    RoundPicture {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        width: 190
        picture: login.picture
        ground: panel.color
        rim: Theme.sea
        rimWidth: 8
    }

    Column {
        id: column
        x: Theme.margin
        y: portrait.y + portrait.height + Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.smallGap

        Label { objectName: "TXT_Nickname"; width: column.width; heading: true; size: 48; horizontalAlignment: Text.AlignHCenter }
        Label { objectName: "TXT_UserName"; width: column.width; height: 60; size: 32; color: Theme.softInk; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignTop }

        Row {
            InputBox {
                objectName: "INPUT_PlayerName"
                anchors.verticalCenter: parent.verticalCenter
                width: column.width - 120
                maximumLength: 15
                placeholderKey: "PlayerNameHint"
                view: panel.view
            }

            IconButton { objectName: "BTN_EditName"; symbol: "edit"; diameter: 92; view: panel.view }
        }
    }

    SocialLoginPanel {
        id: login
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
    }
}
