import QtQuick3D
import Vellocarta

// A square that shows a sum of money: a tax or a property.
BoardSquare {
    readonly property string price: label.visible ? label.text : ""

    Node {
        id: label

        property string text

        objectName: "Price"
    }
}
