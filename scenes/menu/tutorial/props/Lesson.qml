import QtQuick
import Vellocarta

// One page's play, on a stage of 1040 by 720. Its controls are the game's own, but only for show.
Item {
    id: lesson

    /// Seconds since the play began; it starts over after 7.
    property real time: 0

    /// 0 before `from`, 1 after `to`, and a smooth rise between.
    function during(from: real, to: real): real {
        const share = Math.max(0, Math.min(1, (lesson.time - from) / (to - from)));
        return share * share * (3 - 2 * share);
    }

    /// Whether a tap that begins at `moment` is under way.
    function tapAt(moment: real): bool {
        return lesson.time >= moment && lesson.time < moment + 0.25;
    }

    enabled: false
    opacity: Math.min(1, lesson.time / 0.2, (7 - lesson.time) / 0.2)
}
