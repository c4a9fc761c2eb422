import QtQuick
import Vellocarta

// A rent that cannot be paid puts the last rival out of the game.
Lesson {
    id: lesson

    readonly property real hop: during(0.8, 1.6)
    readonly property bool paid: time > 1.8
    readonly property bool over: time > 4.2

    Row {
        x: 36; y: 36
        spacing: 19

        LessonPlayer { current: lesson.over; money: lesson.paid ? 2440 : 2140; delta: lesson.paid && !lesson.over ? 300 : 0 }
        LessonPlayer { playerId: 1; current: !lesson.over; money: lesson.paid ? -180 : 300; delta: lesson.paid && !lesson.over ? -480 : 0; lost: lesson.over }
        LessonPlayer { playerId: 2; lost: true }
    }

    LessonSquare { x: 420; y: 370; key: "Land1Store"; amount: 6; owner: 0 }
    LessonSquare { x: 680; y: 370; key: "Land3Supermarket"; symbol: "shopping_cart"; amount: 480; owner: 0; level: 4 }
    LessonToken { x: 535 + 260 * lesson.hop; y: 390 - 50 * Math.sin(Math.PI * lesson.hop); name: "Car"; color: "#E5433C"; opacity: 1 - lesson.during(4, 4.4) }
    LessonToken { x: 190; y: 640 }
    Icon { x: 100; y: 240; size: 180; sprite: "emoji_events"; color: "#F5A800"; scale: lesson.during(4.4, 4.8) }
}
