import QtQuick
import Vellocarta

// A window of the board scene. The board shows between its panels, so it hides while another covers it.
GameWindow {
    id: window

    /// Online, the game's messages open it on every device and not only on the mover's.
    property bool commonInMultiplayer: false
    /// The game's messages do not open it while a computer player moves.
    property bool botControl: false
    /// Keeps taps and drags from reaching the board.
    property bool shieldsBoard: true

    windowClass: "BoardWindow"
    opacity: window.covered ? 0 : window.openness

    MouseArea {
        anchors.fill: parent
        visible: window.shieldsBoard
        onWheel: wheel => wheel.accepted = true
    }
}
