import QtQuick
import Vellocarta

// The slider raises the bid; when the other player passes, the square is won.
Lesson {
    id: lesson

    readonly property real raised: during(1.2, 2.4)
    readonly property bool passed: time > 4.2
    readonly property bool won: time > 4.9

    LessonPlayer { x: 36; y: 60; playerId: 1; money: 1480 }
    Label { x: 376; y: 84; visible: !lesson.passed; caption: "90¥"; bold: true; size: 52; color: Theme.playerColors[1] }
    Label { x: 376; y: 84; visible: lesson.passed; key: "Tutorial.Pass"; bold: true; size: 52; color: Theme.softInk }

    LessonPlayer { x: 36; y: 220; current: true; money: lesson.won ? 1730 : 1860; delta: lesson.won ? -130 : 0 }
    Label { x: 376; y: 244; caption: Math.round(bid.value) + "¥"; bold: true; size: 52; color: Theme.playerColors[0] }
    Icon { x: 530; y: 240; visible: lesson.won; sprite: "emoji_events"; size: 80; color: "#F5A800" }

    LessonSquare { x: 720; y: 80; scale: 1.15; key: "Land18Pool"; symbol: "pool"; group: "#FF8B24"; amount: lesson.won ? 21 : 180; owner: lesson.won ? 0 : -1 }

    ValueSlider { id: bid; x: 36; y: 430; width: 968; minValue: 91; maxValue: 200; value: 100 + 30 * lesson.raised }
    PushButton { x: 36; y: 566; width: 470; key: "Tutorial.Pass"; symbol: "close"; color: Theme.coral; interactable: lesson.time < 3.5 }
    PushButton { x: 534; y: 566; width: 470; key: "Tutorial.Bid"; symbol: "gavel"; color: Theme.sun; down: lesson.tapAt(3.2); interactable: lesson.time < 3.5 }

    LessonHand {
        x: 146 + 247 * lesson.raised + 540 * lesson.during(2.5, 3.1)
        y: 490 + 120 * lesson.during(2.5, 3.1)
        pressed: (lesson.time > 1 && lesson.time < 2.45) || lesson.tapAt(3.2)
        opacity: 1 - lesson.during(3.7, 4.1)
    }
}
