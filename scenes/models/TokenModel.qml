pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A player's token: a figurine on a round base, 5 wide and up to 7.5 high, that stands on its origin and faces -z.
Toy {
    id: token

    // One of the keys of `figurines`.
    property string name: "Base"
    // The colour of the base and of the figurine's trim.
    property color color: "white"

    readonly property var figurines: ({
        Base: "Islander", Aircraft: "Aircraft", Car: "Car", Dog: "Dog", Duck: "Duck", Elephan: "Elephant", Fox: "Fox",
        MaskHappeness: "HappyMask", MaskSadnes: "SadMask", PiggyBank: "PiggyBank", Rabbit: "Rabbit",
        Sneaker: "Sneaker", SwordInStone: "Sword", Yacht: "Yacht"
    })

    tint: ToyColors.vivid(color)
    rebuildOn: name

    Group {
        Lathe {
            profile: [[0, 0], [2.35, 0], [2.5, 0.15], [2.5, 0.55], [2.42, 0.8], [2.2, 0.95], [0, 0.95]]
            sides: 28; tinted: true
        }
        Torus { y: 0.93; radius: 2.08; thickness: 0.08; sides: 28; tubeSides: 4; color: ToyColors.white }
        Repeat { y: 0.95; delegate: Qt.createComponent(`tokens/${token.figurines[token.name]}Figurine.qml`) }
    }
}
