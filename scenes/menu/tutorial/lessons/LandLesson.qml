import QtQuick
import Vellocarta

// A free square is bought, and from then on shows its owner's colour and its rent.
Lesson {
    id: lesson

    readonly property bool bought: time > 2.6

    LessonPlayer { x: 36; y: 36; current: true; money: lesson.bought ? 1860 : 2000; delta: lesson.bought && lesson.time < 5 ? -140 : 0 }

    LessonSquare {
        x: 560; y: 110; scale: 1.35
        key: "Land11Cinema"; symbol: "theaters"; group: "#D283BA"
        amount: lesson.bought ? 15 : 140
        owner: lesson.bought ? 0 : -1
    }

    LessonToken { x: 420; y: 460 }
    PushButton { x: 36; y: 560; width: 470; key: "Tutorial.Auction"; symbol: "gavel"; interactable: !lesson.bought }
    PushButton { x: 534; y: 560; width: 470; key: "Tutorial.Buy"; symbol: "shopping_bag"; color: Theme.sun; down: lesson.tapAt(2.3); interactable: !lesson.bought }
    LessonHand { x: 440 + 490 * lesson.during(1, 2.1); y: 610; pressed: lesson.tapAt(2.3); opacity: 1 - lesson.during(3, 3.4) }
}
