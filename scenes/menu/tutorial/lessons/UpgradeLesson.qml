import QtQuick
import Vellocarta

// With a whole group in hand, each upgrade multiplies a street's rent.
Lesson {
    id: lesson

    readonly property int level: Math.max(0, Math.min(4, Math.floor(time - 0.7)))
    readonly property bool tapping: time > 1.4 && time < 5 && tapAt(Math.floor(time - 0.45) + 0.45)

    LessonPlayer { x: 36; y: 36; current: true; money: 1500 - 50 * lesson.level }
    Rectangle { x: 400; y: 110; width: 580; height: 390; radius: Theme.radius; color: "#FFE08A" }
    LessonSquare { x: 440; y: 150; key: "Land1Store"; amount: 6; owner: 0 }
    LessonSquare { x: 710; y: 150; key: "Land3Supermarket"; symbol: "shopping_cart"; amount: [12, 30, 90, 270, 480][lesson.level]; owner: 0; level: lesson.level }
    PushButton { x: 534; y: 566; width: 470; key: "Tutorial.Upgrade"; symbol: "upgrade"; color: Theme.leaf; down: lesson.tapping }
    LessonHand { x: 940; y: 670 - 60 * lesson.during(0.4, 1.1); pressed: lesson.tapping }
}
