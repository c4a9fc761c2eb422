import QtQuick
import QtQuick.Layouts
import Vellocarta

// The results, beside the winner's podium.
BoardGameWindow {
    id: window
    objectName: "GameOverWindow"

    uiState: "GameOverWindow"
    type: "Modal"

    Behaviour { type: "GameOverWindowView" }
    Behaviour {
        id: rewardNote
        type: "RewardNote"
        /// Whether the winner's reward has arrived; empty where there is none to tell of.
        property string note
    }

    NoticeCard {
        objectName: "PlayersResults"
        x: Theme.padding - (1 - window.openness) * 120
        width: 820
        symbol: first.isWinner ? "emoji_events" : "flag"
        accent: first.isWinner ? Theme.sun : Theme.softInk
        titleKey: first.isWinner ? "ResultsWinner" : "ResultsOut"

        ColumnLayout {
            objectName: "Rows"
            spacing: Theme.smallGap

            ResultRow { id: first; objectName: "Result0" }
            ResultRow { objectName: "Result1" }
            ResultRow { objectName: "Result2" }
            ResultRow { objectName: "Result3" }
        }

        Paragraph {
            objectName: "TXT_RewardNote"
            Layout.fillWidth: true
            visible: rewardNote.note !== ""
            caption: rewardNote.note
            size: Theme.smallSize
            color: Theme.softInk
        }

        RowLayout {
            spacing: Theme.gap

            PushButton {
                objectName: "BTN_ReturnToMenu"
                Layout.fillWidth: true
                key: "ReturnToMenu"
                symbol: "home"
                color: Theme.sun
            }

            ShareButton { color: Theme.sea }
        }
    }
}
