import QtQuick
import QtQuick3D
import Vellocarta

// What moves on the island apart from the tokens: the presenter of the cards, the fireworks and, only where there is
// a window to draw in, the sea and the traffic.
Node {
    CardPresenter {
        objectName: "Character"
        position: BoardLayout.presenterPosition
        eulerRotation.y: 180
    }

    Node {
        objectName: "Fireworks"
        position: BoardLayout.winnerPosition

        Behaviour { type: "FireWorkCreator" }

        Node { objectName: "FirePos"; position: Qt.vector3d(-40, 16, 44) }
        Node { objectName: "FirePos"; position: Qt.vector3d(-18, 25, 58) }
        Node { objectName: "FirePos"; position: Qt.vector3d(6, 20, 46) }
        Node { objectName: "FirePos"; position: Qt.vector3d(28, 24, 60) }
    }

    WhenDrawn {
        Node {
            Sea { y: BoardLayout.seaLevel; coast: BoardLayout.coast }
            IslandTraffic {}
        }
    }
}
