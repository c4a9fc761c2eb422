import QtQuick
import QtQuick3D
import Vellocarta

// The island: the squares and camera points that the game works with and, only where there is a
// window to draw in, the city that shows them.
Node {
    id: city

    // Where the board is seen from.
    property vector3d eye

    // The square, and for a property the cell, of a number.
    function square(number: int): var {
        return lands.children[number]
    }
    function cell(number: int): var {
        return Array.from(cells.children).find(cell => cell.number === number) ?? null
    }

    Node {
        id: lands
        objectName: "Lands"

        BoardSquare { number: 0 }
        StreetSquare { number: 1; group: "LightBlue" }
        BoardSquare { number: 2 }
        StreetSquare { number: 3; group: "LightBlue" }
        PricedSquare { number: 4 }
        PropertySquare { number: 5; group: "Transport" }
        StreetSquare { number: 6; group: "Yellow" }
        BoardSquare { number: 7 }
        StreetSquare { number: 8; group: "Yellow" }
        StreetSquare { number: 9; group: "Yellow" }
        JailSquare { number: 10 }
        StreetSquare { number: 11; group: "Pink" }
        PropertySquare { number: 12; group: "Utilities" }
        StreetSquare { number: 13; group: "Pink" }
        StreetSquare { number: 14; group: "Pink" }
        PropertySquare { number: 15; group: "Transport" }
        StreetSquare { number: 16; group: "Orange" }
        BoardSquare { number: 17 }
        StreetSquare { number: 18; group: "Orange" }
        StreetSquare { number: 19; group: "Orange" }
        BoardSquare { number: 20 }
        StreetSquare { number: 21; group: "Green" }
        BoardSquare { number: 22 }
        StreetSquare { number: 23; group: "Green" }
        StreetSquare { number: 24; group: "Green" }
        PropertySquare { number: 25; group: "Transport" }
        StreetSquare { number: 26; group: "Brown" }
        StreetSquare { number: 27; group: "Brown" }
        PropertySquare { number: 28; group: "Utilities" }
        StreetSquare { number: 29; group: "Brown" }
        BoardSquare { number: 30 }
        StreetSquare { number: 31; group: "Red" }
        StreetSquare { number: 32; group: "Red" }
        BoardSquare { number: 33 }
        StreetSquare { number: 34; group: "Red" }
        PropertySquare { number: 35; group: "Transport" }
        BoardSquare { number: 36 }
        StreetSquare { number: 37; group: "Purple" }
        PricedSquare { number: 38 }
        StreetSquare { number: 39; group: "Purple" }
    }

    Node {
        id: cells
        objectName: "Cells"

        BoardCell { number: 1 }
        BoardCell { number: 3 }
        AnimatedCell { number: 5 }
        BoardCell { number: 6 }
        BoardCell { number: 8 }
        BoardCell { number: 9 }
        BoardCell { number: 11 }
        AnimatedCell { number: 12 }
        AnimatedCell { number: 13 }
        AnimatedCell { number: 14 }
        AnimatedCell { number: 15 }
        BoardCell { number: 16 }
        BoardCell { number: 18 }
        BoardCell { number: 19 }
        BoardCell { number: 21 }
        BoardCell { number: 23 }
        BoardCell { number: 24 }
        BoardCell { number: 25 }
        BoardCell { number: 26 }
        BoardCell { number: 27 }
        AnimatedCell { number: 28 }
        BoardCell { number: 29 }
        AnimatedCell { number: 31 }
        AnimatedCell { number: 32 }
        AnimatedCell { number: 34 }
        AnimatedCell { number: 35 }
        BoardCell { number: 37 }
        BoardCell { number: 39 }
    }

    Node {
        objectName: "CameraTop"

        TopViewPoint { side: 0 }
        TopViewPoint { side: 1 }
        TopViewPoint { side: 2 }
        TopViewPoint { side: 3 }
    }

    CameraPoint {
        objectName: "CameraDicePos"
        position: Qt.vector3d(0, 82, -31)
        target: Qt.vector3d(0, 0, 0.8)
    }

    CameraPoint {
        objectName: "CameraMultiplayerStartPos"
        position: Qt.vector3d(-235, 225, -235)
        target: Qt.vector3d(-14, 0, -14)
    }

    Node {
        objectName: "WinPos"
        position: BoardLayout.winnerPosition
    }

    // Loaded by name, so that a game without a window does not even compile it.
    Loader3D {
        id: scenery
    }

    Component.onCompleted: if (Scene.drawn) scenery.setSource("CityScenery.qml", { city: city })
}
