import QtQuick
import Vellocarta

// The word "Loading" with its running dots.
Label {
    id: word

    key: "Loading"
    heading: true
    size: Theme.titleSize

    Behaviour { type: "LoadingAnim" }

    Label {
        objectName: "TXT_Dots"
        x: word.contentWidth + 4
        heading: true
        size: word.size
        color: word.color
    }
}
