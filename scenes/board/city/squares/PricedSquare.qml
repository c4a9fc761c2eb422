import QtQuick
import QtQuick3D
import Vellocarta

// A square that shows a sum of money: a tax or a property.
BoardSquare {
    readonly property string price: label.visible ? label.text : ""
    readonly property color priceColor: label.color

    Node {
        id: label

        property string text
        property color color: "transparent"

        objectName: "Price"
    }
}
