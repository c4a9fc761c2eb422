import QtQuick
import QtQuick3D
import Vellocarta

// The winner's token, larger than life, swaying in a shower of confetti under a spinning star and the evening sky.
Node {
    id: winner

    property string name: "Base"
    property color color: "white"

    Playhead { id: cheer; duration: 5; looping: true }

    DuskSky {}
    TokenModel {
        y: -0.65
        scale: Qt.vector3d(1.35, 1.35, 1.35)
        eulerRotation.y: 35 * Math.sin(cheer.progress * 2 * Math.PI)
        name: winner.name; color: winner.color; detail: 1.5
    }
    Node {
        y: 11.6
        eulerRotation.y: 80

        Behaviour { type: "Rotate" }
        Toy { StarShape { scale: 1.5; depth: 0.4; bevel: 0.1; color: ToyColors.gold; metal: 0.6 } }
    }
    Burst {
        y: 22; look: Burst.Confetti; steady: true; progress: cheer.progress
        count: 140; color: winner.color; motley: 0.7; size: 0.28; reach: Qt.vector3d(30, 2, 16); scatter: 0.7; rise: -22; fall: 12
    }
}
