import QtQuick
import Vellocarta

// A round tower at a corner of the fort's walls.
Group {
    id: turret

    property real radius: 2.2
    property real height: 6.5

    Box { at: [0, turret.height + 0.6, turret.radius]; size: [1, 0.7, 0.5]; ring: 8 }
    Cylinder { y: turret.height + 0.63; radius: turret.radius - 0.3; height: 0; sides: 8; color: Tone.slate }
    Lathe { profile: [[turret.radius + 0.2, 0], [turret.radius - 0.2, turret.height - 0.6], [turret.radius + 0.35, turret.height], [turret.radius + 0.35, turret.height + 0.6], [0, turret.height + 0.6]]; sides: 12 }
    Arch { at: [0, turret.height - 3, turret.radius]; width: 0.7; height: 1.5; ring: 4; color: Tone.ink }
}
