import QtQuick
import Vellocarta

// A mortgage lifts a player out of debt, and locks the square.
Lesson {
    id: lesson

    readonly property bool mortgaged: time > 2.6

    LessonPlayer { x: 36; y: 36; current: true; money: lesson.mortgaged ? 75 : -45; delta: lesson.mortgaged && lesson.time < 5 ? 120 : 0 }
    LessonSquare { x: 560; y: 110; scale: 1.35; key: "Land24Hotel"; symbol: "hotel"; group: "#63BF47"; amount: 30; owner: 0; mortgaged: lesson.mortgaged }
    PushButton { x: 534; y: 566; width: 470; visible: !lesson.mortgaged; key: "Tutorial.Mortgage"; symbol: "lock"; color: Theme.coral; down: lesson.tapAt(2.3) }
    PushButton { x: 534; y: 566; width: 470; visible: lesson.mortgaged; key: "Tutorial.Redeem"; symbol: "lock_open"; interactable: false }
    LessonHand { x: 400 + 540 * lesson.during(1, 2.1); y: 610; pressed: lesson.tapAt(2.3); opacity: 1 - lesson.during(3, 3.4) }
}
