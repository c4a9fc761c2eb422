pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// A street's upgrades: a star for each of the first four levels, and a crown for the top one.
Row {
    id: marks

    property int level
    property int size: 40
    property color gold: Theme.gold

    height: marks.size
    spacing: -Math.round(marks.size / 8)

    Repeater {
        model: Scene.drawn && marks.level < 5 ? marks.level : 0

        Icon { sprite: "star"; size: marks.size; color: marks.gold }
    }

    Repeater {
        model: Scene.drawn && marks.level === 5 ? 1 : 0

        CrownMark { width: marks.size * 1.15; height: marks.size; color: marks.gold }
    }
}
