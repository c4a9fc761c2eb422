pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// The puffin on its stage, which acts out every card that is drawn.
Node {
    id: presenter

    property color color: Theme.playerColors[0]
    // From afar its fidgeting cannot be seen, and is spared.
    property bool watched: true

    Behaviour { type: "Character" }

    Node {
        objectName: "AnimatedCharacter"

        // "State" is the kind of the card's effect. Once it is acted out, the puffin waits for the next card.
        StateAnimator {
            id: act

            AnimatorState { name: "Idle" }
            AnimatorState { name: "Happy"; duration: 2.8 }
            AnimatorState { name: "Sad"; duration: 3.2 }
            AnimatorState { name: "Point"; duration: 2.8 }
            AnimatorState { name: "Shock"; duration: 2.6 }
            AnimatorTransition { from: "Idle"; to: "Happy"; parameter: "State"; equals: 1 }
            AnimatorTransition { from: "Idle"; to: "Sad"; parameter: "State"; equals: 2 }
            AnimatorTransition { from: "Idle"; to: "Point"; parameter: "State"; equals: 3 }
            AnimatorTransition { from: "Idle"; to: "Shock"; parameter: "State"; equals: 4 }
            AnimatorTransition { to: "Idle"; parameter: "State"; equals: 0 }

            onFinished: setParameter("State", 0)
        }

        WhenDrawn {
            Node {
                id: look

                readonly property real progress: act.state === "Idle" ? idling.progress : act.progress

                Playhead { id: idling; duration: 6; looping: act.state === "Idle" && presenter.watched }
                Behaviour {
                    type: "LODChanger"
                    property list<Node> lodGos: [near, far]
                    property var distances: [90]
                }

                CharacterModel { id: near; color: presenter.color; reaction: act.state; progress: visible ? look.progress : 0; detail: 1.2 }
                DistantPuffin { id: far; tint: ToyColors.vivid(presenter.color) }
                BlobShadow { radius: 2.2; altitude: 0 }
                Burst {
                    y: 6; z: 3; look: Burst.Confetti; progress: act.state === "Happy" ? act.progress : 0
                    count: 110; motley: 1; size: 0.3; reach: Qt.vector3d(12, 5, 3); scatter: 0.6; rise: 7; fall: 11
                }
            }
        }
    }
}
