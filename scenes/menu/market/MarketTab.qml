import QtQuick
import Vellocarta

// One of the market's tabs.
PushButton {
    id: tab

    property bool current: false

    width: 380
    color: tab.current ? Theme.sea : Theme.paper
}
