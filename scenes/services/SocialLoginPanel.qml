import QtQuick
import Vellocarta

// Logs in to the social network and out of it. `picture` is the person's, for whatever shows the player's face.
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
        anchors.fill: parent
        visible: login.loggedIn
        key: "SocialLogOut"
        symbol: "exit_to_app"
        color: Theme.sand
        view: login
        handler: "LogOut"
    }
}
