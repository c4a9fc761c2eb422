import QtQuick
import Vellocarta

// The house advert, with the seconds that are left and a button that skips it.
Rectangle {
    id: sheet

    /// In seconds.
    property real length: 1
    property real elapsed: 0
    property bool rewarded

    /// The three slogans take turns; the whole part is the one that shows.
    readonly property real _slogan: Math.min(3 * sheet.elapsed / sheet.length, 2.5)

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.sky }
        GradientStop { position: 1; color: Theme.haze }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    // Fed from outside: a Loader cannot make a component that is bound to this file's scope.
    Loader {
        id: parade
        anchors.fill: parent
        anchors.topMargin: parent.height * 0.26
        anchors.bottomMargin: parent.height * 0.08
        active: sheet.Scene.drawn
        sourceComponent: AdvertParade { objectName: "Parade" }
    }

    Binding {
        target: parade.item
        property: "time"
        value: sheet.elapsed
        when: parade.status === Loader.Ready
    }

    ScaledCanvas {
        GameLogo { anchors.horizontalCenter: parent.horizontalCenter; y: 50; size: 130 }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 260
            key: "AdvertSlide" + (1 + Math.floor(sheet._slogan))
            heading: true
            size: 68
            opacity: Math.min(1, 10 * (sheet._slogan % 1), 10 * (1 - sheet._slogan % 1))
        }

        Label { x: Theme.padding; y: Theme.margin; key: "AdvertBadge"; size: Theme.smallSize }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.touch + 2 * Theme.gap
            color: Theme.paper

            Rectangle { width: parent.width; height: 10; color: Theme.line }
            Rectangle { width: parent.width * sheet.elapsed / sheet.length; height: 10; color: Theme.sea }

            Row {
                x: Theme.padding
                y: skip.y
                spacing: Theme.gap

                Label {
                    objectName: "TXT_Countdown"
                    width: 60
                    height: skip.height
                    caption: Math.ceil(sheet.length - sheet.elapsed)
                    bold: true
                    size: Theme.titleSize
                    color: Theme.sea
                }

                Label { height: skip.height; key: sheet.rewarded ? "AdvertRewardHint" : "AdvertPauseHint" }
            }

            PushButton {
                id: skip
                objectName: "BTN_Skip"
                x: parent.width - width - Theme.padding
                y: Theme.gap + 6
                key: "Skip"
                symbol: "skip_next"
                color: Theme.sand
                onClicked: sheet.Scene.sendUpwards("Answer", "cancel")
            }
        }
    }
}
