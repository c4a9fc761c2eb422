import QtQuick
import Vellocarta

// A scene's sound manager, with its ambient loops and its music. Clips are named as in assets/Sounds/.
Item {
    id: sounds

    property string managerClass: "SoundManager"
    /// The clips that the scene can play, besides those of every scene.
    property var clips: []
    property string music
    readonly property var gameSounds: ["BtnPressed", "KeyAdded", "Audience", "AudienceClapping", "Flapper", "Indignation", ...sounds.clips]

    objectName: "SoundManager"

    Behaviour {
        type: sounds.managerClass
        readonly property var gameSounds: sounds.gameSounds
    }

    Item { objectName: "OneShots"; Behaviour { type: "AudioSource" } }

    Item {
        objectName: "StaticSources"

        Behaviour { type: "AudioSource"; property string clip: "Sea"; property bool loop: true; property real volume: 0.3 }
        Behaviour { type: "AudioSource"; property string clip: "Birds"; property bool loop: true; property real volume: 0.14 }
    }

    Item {
        Behaviour { type: "MusicManager" }

        Item {
            objectName: "MusicAudioSource"
            Behaviour { type: "AudioSource"; property string clip: sounds.music; property bool loop: true; property real volume: 0.6 }
        }
    }
}
