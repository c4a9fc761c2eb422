import QtQuick
import Vellocarta

// A street is dragged into the deal, against money from the other side.
Lesson {
    id: lesson

    readonly property real dragged: during(1.2, 2.4)
    readonly property bool agreed: time > 5

    LessonPlayer { x: 36; y: 36; current: true; money: lesson.agreed ? 2060 : 1860 }
    LessonPlayer { x: 694; y: 36; playerId: 1; money: lesson.agreed ? 1280 : 1480 }

    Rectangle { x: 340; y: 180; width: 270; height: 350; radius: Theme.radius; color: Theme.paper; border { width: 4; color: Theme.playerColors[0] } }
    Icon { x: 622; y: 320; size: 72; sprite: "swap_horiz"; color: Theme.softInk }

    Rectangle {
        x: 706; y: 180; width: 298; height: 350
        radius: Theme.radius
        color: Theme.paper
        border { width: 4; color: Theme.playerColors[1] }

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: 96; sprite: "payments"; color: Theme.leaf }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 146; caption: Math.round(offer.value) + "¥"; bold: true; size: 52 }
        ValueSlider { id: offer; x: 24; y: 220; width: 250; maxValue: 400; value: 200 * lesson.during(3, 3.9); color: Theme.playerColors[1] }
    }

    LessonSquare { x: 60 + 300 * lesson.dragged; y: 200; key: "Land8Cafe"; symbol: "local_cafe"; group: "#FFBD25"; amount: 9; owner: lesson.agreed ? 1 : 0 }
    PushButton { x: 534; y: 566; width: 470; key: "Tutorial.Deal"; symbol: "handshake"; color: Theme.sun; down: lesson.tapAt(4.7); interactable: !lesson.agreed }

    LessonHand {
        x: 220 + 300 * lesson.dragged + 246 * lesson.during(2.5, 2.95) + 89 * lesson.during(3, 3.9) + 80 * lesson.during(4, 4.6)
        y: 330 + 130 * lesson.during(2.5, 2.95) + 150 * lesson.during(4, 4.6)
        pressed: (lesson.time > 1 && lesson.time < 2.45) || (lesson.time > 3 && lesson.time < 3.95) || lesson.tapAt(4.7)
        opacity: 1 - lesson.during(5.2, 5.6)
    }
}
