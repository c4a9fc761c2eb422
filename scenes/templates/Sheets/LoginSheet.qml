pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vellocarta

// The sandbox social network's login: a name and one of its pictures.
SheetFrame {
    id: sheet

    /// The pictures' URLs.
    property var portraits: []
    property int portrait: 0
    readonly property alias firstName: first.text
    readonly property alias lastName: last.text

    titleKey: "SocialSheetTitle"
    symbol: "account_circle"
    cardWidth: 1140

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: sheet.portraits.length

            Pressable {
                id: choice

                required property int index
                readonly property bool chosen: sheet.portrait === choice.index

                objectName: "BTN_Portrait" + choice.index
                width: 180
                height: 180
                onClicked: sheet.portrait = choice.index

                RoundPicture {
                    anchors.centerIn: parent
                    width: choice.chosen ? 180 : 144
                    picture: sheet.portraits[choice.index]
                    rim: choice.chosen ? Theme.sea : Theme.line
                    rimWidth: choice.chosen ? 10 : 4
                }
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        InputBox { id: first; objectName: "INPUT_FirstName"; Layout.fillWidth: true; placeholderKey: "SocialFirstName"; KeyNavigation.tab: last }
        InputBox { id: last; objectName: "INPUT_LastName"; Layout.fillWidth: true; placeholderKey: "SocialLastName" }
    }

    SandboxNote { key: "SocialSheetHint" }

    DialogAnswers {
        PushButton {
            objectName: "BTN_LogIn"
            key: "SocialLogIn"
            color: Theme.sun
            interactable: sheet.firstName.trim() !== ""
            onClicked: sheet.answer("login")
        }
    }
}
