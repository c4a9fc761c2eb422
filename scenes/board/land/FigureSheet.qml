import QtQuick
import Vellocarta

// The figures of one kind of property. Its children are the rows of rents.
Column {
    id: sheet

    /// The `CardInfoView` that fills it.
    property alias viewClass: view.type
    property bool hasUpgrades
    default property alias rents: rentRows.data

    readonly property string price: priceRow.caption
    /// The rent that applies now; the lowest while the bank is the owner.
    readonly property string rent: (Array.from(rentRows.children).find(row => row.highlighted) ?? rentRows.children[0])?.caption ?? ""

    width: parent ? parent.width : 0

    Behaviour { id: view }

    FigureRow { id: priceRow; objectName: "TXT_PriceValue"; key: "LandPrice"; bold: true }
    FigureRule {}
    Column { id: rentRows; width: sheet.width }
    FigureRule {}
    FigureRow { objectName: "TXT_UpgradeCostValue"; key: "UpgradeCost"; visible: sheet.hasUpgrades }
    FigureRow { objectName: "TXT_MortgageValue"; key: "MortgageValue" }
    FigureRow { objectName: "TXT_UnMortgageValue"; key: "RedeemCost" }
}
