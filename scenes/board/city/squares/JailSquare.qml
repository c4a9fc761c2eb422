import QtQuick3D
import Vellocarta

// The corner with a second set of places, behind the railings.
BoardSquare {
    moreSlots: [
        Node { objectName: "PosInJail0"; position: BoardLayout.prisonerSlots[0] },
        Node { objectName: "PosInJail1"; position: BoardLayout.prisonerSlots[1] },
        Node { objectName: "PosInJail2"; position: BoardLayout.prisonerSlots[2] },
        Node { objectName: "PosInJail3"; position: BoardLayout.prisonerSlots[3] }
    ]
}
