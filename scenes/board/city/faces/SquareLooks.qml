pragma Singleton
import QtQuick

// For each square, the key of its name, its icon and, unless it belongs to a group, its colour.
QtObject {
    readonly property var mail: ({ icon: "mail", color: "#f58a2e" })
    readonly property var wind: ({ icon: "air", color: "#1fa9b3" })

    readonly property var all: [
        { key: "Land0Start", icon: "flag", color: "#2fa35a" },
        { key: "Land1Store", icon: "shopping_basket" },
        Object.assign({ key: "Land2CommunityChest" }, mail),
        { key: "Land3Supermarket", icon: "shopping_cart" },
        { key: "Land4IncomeTax", icon: "anchor", color: "#4a5f94" },
        { key: "Land5Railroad", icon: "train" },
        { key: "Land6Bar", icon: "local_bar" },
        Object.assign({ key: "Land7Chance" }, wind),
        { key: "Land8Cafe", icon: "local_cafe" },
        { key: "Land9Restaurant", icon: "restaurant" },
        { key: "Land10Jail", icon: "vpn_key", color: "#7a6f9b" },
        { key: "Land11Cinema", icon: "videocam" },
        { key: "Land12ElectricCompany", icon: "flash_on" },
        { key: "Land13Cableway", icon: "terrain" },
        { key: "Land14FerrisWheel", icon: "attractions" },
        { key: "Land15Baloon", icon: "cloud" },
        { key: "Land16Skatepark", icon: "skateboarding" },
        Object.assign({ key: "Land17CommunityChest" }, mail),
        { key: "Land18Pool", icon: "pool" },
        { key: "Land19GolfClub", icon: "golf_course" },
        { key: "Land20FreeParking", icon: "beach_access", color: "#e8648f" },
        { key: "Land21Hostel", icon: "hotel" },
        Object.assign({ key: "Land22Chance" }, wind),
        { key: "Land23Motel", icon: "directions_car" },
        { key: "Land24Hotel", icon: "room_service" },
        { key: "Land25BusStation", icon: "directions_bus" },
        { key: "Land26LawFirm", icon: "gavel" },
        { key: "Land27InvestmentCompany", icon: "trending_up" },
        { key: "Land28WaterWorks", icon: "opacity" },
        { key: "Land29InsuranceCompany", icon: "verified_user" },
        { key: "Land30PoliceStation", icon: "local_police", color: "#3470c4" },
        { key: "Land31SpaceScienceInstitute", icon: "public" },
        { key: "Land32PlantSpacecraft", icon: "build" },
        Object.assign({ key: "Land33CommunityChest" }, mail),
        { key: "Land34Spaceport", icon: "rocket_launch" },
        { key: "Land35Airline", icon: "flight" },
        Object.assign({ key: "Land36Chance" }, wind),
        { key: "Land37Woogle", icon: "code" },
        { key: "Land38LuxuryTax", icon: "sailing", color: "#4a5f94" },
        { key: "Land39Zapple", icon: "smart_toy" }
    ]

    readonly property var groupColors: ({
        LightBlue: "#00A2AF", Yellow: "#FFBD25", Pink: "#D283BA", Orange: "#FF8B24", Green: "#63BF47",
        Brown: "#B45F28", Red: "#FF6349", Purple: "#724FAD", Transport: "#777777", Utilities: "#635D70"
    })
}
