import QtQuick
import Vellocarta

// A tap on a player's panel shows what that player owns.
Lesson {
    id: lesson

    Row {
        x: 36; y: 36
        spacing: 19

        LessonPlayer { current: true; money: 1860 }
        LessonPlayer { playerId: 1; money: 1480; scale: lesson.tapAt(1.6) ? 0.95 : 1 }
        LessonPlayer { playerId: 2; money: 1720 }
    }

    Row {
        x: 139; y: 330 - 50 * lesson.during(1.9, 2.3)
        spacing: 36
        opacity: lesson.during(1.9, 2.3)

        LessonSquare { key: "Land6Bar"; symbol: "local_bar"; group: "#FFBD25"; amount: 9; owner: 1 }
        LessonSquare { key: "Land18Pool"; symbol: "pool"; group: "#FF8B24"; amount: 21; owner: 1 }
        LessonSquare { key: "Land24Hotel"; symbol: "hotel"; group: "#63BF47"; amount: 30; owner: 1 }
    }

    LessonHand { x: 640; y: 420 - 310 * lesson.during(0.5, 1.4); pressed: lesson.tapAt(1.6); opacity: 1 - lesson.during(2.6, 3) }
}
