import QtQuick
import Vellocarta

// Logs in to the social network and out of it, and invites friends while logged in. `picture` is the person's, for whatever shows the player's face.
Item {
    id: panel

    /// A URL; empty while nobody is logged in.
    readonly property alias picture: login.picture

    implicitWidth: 340
    implicitHeight: Theme.touch

    Behaviour {
        id: login
        type: "FBManager"
        property bool loggedIn: false
        property string picture
    }

    PushButton {
        objectName: "BTN_SignIn"
        anchors.fill: parent
        visible: !login.loggedIn
        key: "SocialLogIn"
        symbol: "account_circle"
        view: login
        handler: "Login"
    }

    PushButton {
        objectName: "BTN_SignOut"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: invite.left; rightMargin: Theme.smallGap }
        visible: login.loggedIn
        key: "SocialLogOut"
        symbol: "exit_to_app"
        color: Theme.sand
        view: login
        handler: "LogOut"
    }

    IconButton {
        id: invite
        objectName: "BTN_Invite"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: login.loggedIn
        symbol: "group_add"
        color: Theme.sun
        view: login
        handler: "Invite"
    }
}
