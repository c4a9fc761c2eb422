pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The tutorial: nine pages, each a short looping play with a few words beside it.
GameWindow {
    id: window

    readonly property alias view: view
    readonly property int page: animator.parameters.State ?? 0
    readonly property var pageNames: ["Main", "Land", "Player", "Trade", "Auction", "Upgrade", "Mortgage", "EndTurn", "TopBar"]

    objectName: "TutorialWindow"
    uiState: "Tutorial"
    showBackgroundLayer: true

    Behaviour { id: view; type: "TutorialWindowView" }

    Card {
        anchors.centerIn: parent
        width: 1800
        height: 960

        Rectangle {
            objectName: "Pages"
            x: 40; y: 40; width: 1040; height: 720
            radius: Theme.radius
            color: Theme.mist

            // The parameter "State" is the page; each is played by the same clock.
            StateAnimator {
                id: animator
                AnimatorState { name: "Main"; duration: 7; loop: true }
            }

            Loader {
                id: lesson
                anchors.fill: parent
                active: Scene.drawn && window.visible
                source: `lessons/${window.pageNames[window.page]}Lesson.qml`
                onLoaded: lesson.item.time = Qt.binding(() => animator.progress * 7)
            }
        }

        Label {
            x: 1128; y: 56; width: 520; height: 90
            key: `Tutorial.${window.pageNames[window.page]}.Title`
            heading: true
            size: Theme.titleSize
        }

        Paragraph {
            x: 1128; y: 170; width: 624; height: 590
            key: `Tutorial.${window.pageNames[window.page]}.Text`
            size: 39
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 846
            spacing: 18

            Repeater {
                model: window.pageNames.length

                Rectangle {
                    required property int index
                    width: index === window.page ? 64 : 26
                    height: 26
                    radius: 13
                    color: index <= window.page ? Theme.sea : Theme.line
                }
            }
        }

        PushButton { objectName: "BTN_Prew"; x: 40; y: 800; width: 380; key: "Back"; symbol: "arrow_back"; color: Theme.sand }
        PushButton { id: next; objectName: "BTN_Next"; x: 1380; y: 800; width: 380; key: "Next"; symbol: "arrow_forward"; color: Theme.sun }
        PushButton { objectName: "BTN_Close"; anchors.fill: next; visible: !next.visible; key: "GotIt"; symbol: "check"; color: Theme.sun }
        IconButton { objectName: "BTN_Close"; x: 1664; y: 16; symbol: "close"; diameter: 84; color: Theme.sand }
    }
}
