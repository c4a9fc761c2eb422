pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// A choice from a list that drops down. Give it, or the row that it is in, a `z` above what the list covers.
Item {
    id: control

    /// The texts to choose from.
    property var options: []
    /// A small picture for each option; its item gets the option's index as `index`.
    property Component itemIcon
    property int value: 0
    property bool expanded: false
    property bool interactable: true
    property Behaviour view
    property int visibleOptions: 4

    implicitWidth: 520
    implicitHeight: 104
    enabled: control.interactable

    onValueChanged: control.view ? control.view.send("OnDropdownValueChanged", control) : Scene.sendUpwards("OnDropdownValueChanged")
    onExpandedChanged: list.scrollTo(control.options.length > 1 ? control.value / (control.options.length - 1) : 0)

    // A tap anywhere else closes the list.
    MouseArea {
        anchors.fill: parent
        anchors.margins: -4000
        visible: control.expanded
        onPressed: control.expanded = false
    }

    DropdownOption {
        objectName: "BTN_Dropdown"
        anchors.fill: parent
        choice: control.value
        picture: control.itemIcon
        caption: control.options[control.value] ?? ""
        color: control.interactable ? Theme.white : Theme.disabled
        onClicked: control.expanded = !control.expanded

        Rectangle {
            anchors.fill: parent
            radius: Theme.smallRadius + 4
            color: "transparent"
            border.width: 3
            border.color: control.expanded ? Theme.sea : Theme.line
        }

        Icon {
            x: parent.width - width - 20
            anchors.verticalCenter: parent.verticalCenter
            sprite: control.expanded ? "expand_less" : "expand_more"
        }
    }

    Card {
        objectName: "Dropdown List"
        y: control.height + 8
        width: control.width
        height: Math.min(control.options.length, control.visibleOptions) * control.height + 16
        visible: control.expanded
        radius: Theme.radius
        color: Theme.white
        border.width: 3
        border.color: Theme.line

        ScrollBox {
            id: list
            anchors.fill: parent
            anchors.margins: 8

            Column {
                Repeater {
                    model: control.options.length

                    DropdownOption {
                        required property int index
                        objectName: "Item " + index
                        width: list.width
                        height: control.height
                        choice: index
                        picture: control.itemIcon
                        caption: control.options[index]
                        color: index === control.value ? Theme.sand : "transparent"
                        onClicked: {
                            control.expanded = false;
                            control.value = index;
                        }
                    }
                }
            }
        }
    }
}
