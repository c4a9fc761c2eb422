import QtQuick
import QtQuick3D
import Vellocarta

// What moves on the island apart from the tokens: the presenter of the cards, the fireworks and, only where there is
// a window to draw in, the sea and the traffic.
Node {
    // Whether the camera stands close to its subject.
    property alias closeUp: presenter.watched

    CardPresenter {
        id: presenter
        objectName: "Character"
        position: BoardLayout.presenterPosition
        eulerRotation.y: 180
    }

    Node {
        objectName: "Fireworks"
        position: BoardLayout.winnerPosition

        Behaviour { type: "FireWorkCreator" }

        Node { objectName: "FirePos"; position: Qt.vector3d(-40, 26, 110) }
        Node { objectName: "FirePos"; position: Qt.vector3d(6, 38, 130) }
        Node { objectName: "FirePos"; position: Qt.vector3d(44, 34, 104) }
        Node { objectName: "FirePos"; position: Qt.vector3d(88, 40, 120) }
    }

    WhenDrawn {
        Node {
            Sea { y: BoardLayout.seaLevel; coast: BoardLayout.coast }
            IslandTraffic {}
        }
    }
}
