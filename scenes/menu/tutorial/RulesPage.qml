pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The rules, section by section, in the active language.
Item {
    id: page

    anchors.fill: parent

    ItemWhenDrawn {
        wanted: page.visible

        ScrollBox {
            id: scroll
            width: page.width
            height: page.height

            Column {
                spacing: Theme.margin

                Repeater {
                    model: [["Goal", "emoji_events"], ["Turn", "casino"], ["Buying", "shopping_bag"], ["Auction", "gavel"],
                            ["Rent", "payments"], ["Upgrades", "star"], ["Mortgage", "lock"], ["Trade", "handshake"],
                            ["Cards", "mail"], ["Jail", "local_police"], ["Debt", "trending_down"], ["Online", "public"]]

                    Row {
                        id: section

                        required property var modelData

                        spacing: Theme.gap

                        Rectangle {
                            width: 88; height: 88; radius: 44
                            color: Theme.mist

                            Icon { anchors.centerIn: parent; sprite: section.modelData[1]; color: Theme.sea }
                        }

                        Column {
                            Label { height: 64; key: `Rules.${section.modelData[0]}.Title`; heading: true; size: Theme.buttonSize; color: Theme.sea }
                            Paragraph { width: scroll.width - 150; key: `Rules.${section.modelData[0]}.Text`; size: 34; horizontalAlignment: Text.AlignLeft }
                        }
                    }
                }
            }
        }
    }
}
