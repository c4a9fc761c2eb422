import QtQuick
import Vellocarta

// The button at the end of a turn hands the dice to the next player.
Lesson {
    id: lesson

    readonly property bool ended: time > 2.6

    Row {
        x: 36; y: 36
        spacing: 19

        LessonPlayer { current: !lesson.ended; money: 1860 }
        LessonPlayer { playerId: 1; current: lesson.ended; money: 1480 }
        LessonPlayer { playerId: 2; money: 1720 }
    }

    LessonToken { x: 190; y: 460; scale: lesson.ended ? 0.9 : 1.15 }
    LessonToken { x: 520; y: 460; scale: lesson.ended ? 1.15 : 0.9; name: "Car"; color: "#E5433C" }
    LessonDice { x: 660; y: 260; second: 1; settled: lesson.during(3.4, 4.4) }
    PushButton { x: 534; y: 566; width: 470; visible: !lesson.ended; key: "Tutorial.EndTurn"; symbol: "check"; color: Theme.sun; down: lesson.tapAt(2.3) }
    LessonHand { x: 400 + 540 * lesson.during(1, 2.1); y: 610; pressed: lesson.tapAt(2.3); opacity: 1 - lesson.during(2.6, 3) }
}
