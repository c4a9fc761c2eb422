pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The puffin on a mooring post. It reacts to what the player does, and to a tap.
Item {
    id: mascot

    /// Set once the 3D view exists.
    property QtObject confetti

    objectName: "Mascot"
    width: 620
    height: 640

    Behaviour {
        id: behaviour
        type: "CharacterAnimation"
        readonly property QtObject confettiEffect: mascot.confetti
    }

    StateAnimator {
        id: animator

        AnimatorState { name: "Idle"; duration: 6; loop: true }
        AnimatorState { name: "Happy"; duration: 2.5 }
        AnimatorState { name: "Thank"; duration: 2.5 }
        AnimatorState { name: "Sad"; duration: 2.5 }
        AnimatorState { name: "Click"; duration: 2 }
        AnimatorTransition { to: "Happy"; trigger: "Happy" }
        AnimatorTransition { to: "Thank"; trigger: "Thank" }
        AnimatorTransition { to: "Sad"; trigger: "Sad" }
        AnimatorTransition { to: "Click"; trigger: "Click" }
        AnimatorTransition { to: "Idle"; atEnd: true }
    }

    ItemWhenDrawn {
        Showcase {
            width: mascot.width
            height: mascot.height
            target: Qt.vector3d(0, 5.2, 0)
            distance: 32
            heading: 22
            elevation: 9

            CharacterModel { reaction: animator.state; progress: animator.progress }
            ConfettiEffect { id: shower; Component.onCompleted: mascot.confetti = shower }

            Toy {
                gloss: 0.1

                Group {
                    Lathe { profile: [[0, -6], [3.3, -6], [3.3, -0.4], [3, 0], [0, 0]]; sides: 20; color: "#C08A55" }
                    Torus { y: -1.5; radius: 3.35; thickness: 0.3; sides: 20; tubeSides: 6; color: "#F3E3BE" }
                    Torus { y: -2.1; radius: 3.35; thickness: 0.3; sides: 20; tubeSides: 6; color: "#E6D2A5" }
                }
            }
        }
    }

    MouseArea {
        anchors.centerIn: parent
        width: 280
        height: 440
        onPressed: behaviour.send("OnPointerDown")
    }
}
