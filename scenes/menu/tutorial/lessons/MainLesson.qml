import QtQuick
import Vellocarta

// Holding the roll button charges the throw; the token then hops as far as the dice say.
Lesson {
    id: lesson

    readonly property bool holding: time > 0.9 && time < 2.3
    readonly property real hops: Math.max(0, Math.min(3, (time - 3.6) / 0.55))

    Row {
        x: 36; y: 170
        spacing: 16

        LessonSquare { key: "Land1Store"; amount: 60 }
        LessonSquare { key: "Land3Supermarket"; symbol: "shopping_cart"; amount: 60 }
        LessonSquare { key: "Land6Bar"; symbol: "local_bar"; group: "#FFBD25"; amount: 100 }
        LessonSquare { key: "Land8Cafe"; symbol: "local_cafe"; group: "#FFBD25"; amount: 100 }
    }

    LessonToken { x: 151 + 246 * lesson.hops; y: 230 - 44 * Math.abs(Math.sin(Math.PI * lesson.hops)) }
    LessonDice { x: 60; y: 490; settled: lesson.during(2.3, 3.3) }

    PushButton {
        x: 540; y: 530; width: 460; height: 150
        key: "Tutorial.Roll"; symbol: "casino"; color: Theme.sun
        down: lesson.holding

        Rectangle { x: 32; y: 120; width: lesson.holding ? 396 * (lesson.time - 0.9) / 1.75 : 0; height: 12; radius: 6; color: Theme.coral }
    }

    LessonHand { x: 940; y: 660 - 80 * lesson.during(0.2, 0.8); pressed: lesson.holding; opacity: 1 - lesson.during(2.6, 3) }
}
