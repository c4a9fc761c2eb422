/*
 * Holds the fixed data of the board, one row per square, in a single table that callers read
 * through a span. The rows follow the order of the squares, from the start to the last property,
 * and nothing here checks them. How many rents a row lists depends on its kind: six for real
 * estate, four for transport and two for a utility, so code that reads them must not count on a
 * fixed number.
 */
#include "rules/board/BoardTable.h"

namespace vc {

// The span owns nothing. It stays valid because the table is a static local, built on the first
// call and kept until the program ends. Its elements are const, so callers cannot change the board
// through it.
std::span<const BoardRow> BoardTable() {
    using enum ELand;
    using enum Group::EType;
    using Kind = Land::EType;
    // This names the last field of a row. Fields are filled by position, so a row without upgrades
    // must write 0 for their price to reach it, as Land5Railroad does, while Land25BusStation
    // leaves out both.
    constexpr bool Animated = true;

    // Square, kind, price, group, rents, price of an upgrade.
    static const BoardRow table[Constants::LandsCount] = {
        {Land0Start, Kind::Start},
        {Land1Store, Kind::RealEstate, 60, LightBlue, {2, 10, 30, 90, 160, 250}, 50},
        {Land2CommunityChest, Kind::Chest},
        {Land3Supermarket, Kind::RealEstate, 60, LightBlue, {4, 20, 60, 180, 320, 450}, 50},
        {Land4IncomeTax, Kind::Tax, Constants::LandIncomTaxValue},
        {Land5Railroad, Kind::Transport, 200, Transport, {25, 50, 100, 200}, 0, Animated},
        {Land6Bar, Kind::RealEstate, 100, Yellow, {6, 30, 90, 270, 400, 550}, 50},
        {Land7Chance, Kind::Chance},
        {Land8Cafe, Kind::RealEstate, 100, Yellow, {6, 30, 90, 270, 400, 550}, 50},
        {Land9Restaurant, Kind::RealEstate, 120, Yellow, {8, 40, 100, 300, 450, 600}, 50},
        {Land10Jail, Kind::Jail},
        {Land11Cinema, Kind::RealEstate, 140, Pink, {10, 50, 150, 450, 625, 750}, 100},
        {Land12ElectricCompany, Kind::Utility, 150, Utilities, {4, 10}, 0, Animated},
        {Land13Cableway, Kind::RealEstate, 140, Pink, {10, 50, 150, 450, 625, 750}, 100, Animated},
        {Land14FerrisWheel, Kind::RealEstate, 160, Pink, {12, 60, 180, 500, 700, 900}, 100, Animated},
        {Land15Baloon, Kind::Transport, 200, Transport, {25, 50, 100, 200}, 0, Animated},
        {Land16Skatepark, Kind::RealEstate, 180, Orange, {14, 70, 200, 550, 750, 950}, 100},
        {Land17CommunityChest, Kind::Chest},
        {Land18Pool, Kind::RealEstate, 180, Orange, {14, 70, 200, 550, 750, 950}, 100},
        {Land19GolfClub, Kind::RealEstate, 200, Orange, {16, 80, 220, 600, 800, 1000}, 100},
        {Land20FreeParking, Kind::Parking},
        {Land21Hostel, Kind::RealEstate, 220, Green, {18, 90, 250, 700, 875, 1050}, 150},
        {Land22Chance, Kind::Chance},
        {Land23Motel, Kind::RealEstate, 220, Green, {18, 90, 250, 700, 875, 1050}, 150},
        {Land24Hotel, Kind::RealEstate, 240, Green, {20, 100, 300, 750, 925, 1100}, 150},
        {Land25BusStation, Kind::Transport, 200, Transport, {25, 50, 100, 200}},
        {Land26LawFirm, Kind::RealEstate, 260, Brown, {22, 110, 330, 800, 975, 1150}, 150},
        {Land27InvestmentCompany, Kind::RealEstate, 260, Brown, {22, 110, 330, 800, 975, 1150}, 150},
        {Land28WaterWorks, Kind::Utility, 150, Utilities, {4, 10}, 0, Animated},
        {Land29InsuranceCompany, Kind::RealEstate, 280, Brown, {24, 120, 360, 850, 1025, 1200}, 150},
        {Land30PoliceStation, Kind::PoliceStation},
        {Land31SpaceScienceInstitute, Kind::RealEstate, 300, Red, {26, 130, 390, 900, 1100, 1275}, 200, Animated},
        {Land32PlantSpacecraft, Kind::RealEstate, 300, Red, {26, 130, 390, 900, 1100, 1275}, 200, Animated},
        {Land33CommunityChest, Kind::Chest},
        {Land34Spaceport, Kind::RealEstate, 320, Red, {28, 150, 450, 1000, 1200, 1400}, 200},
        {Land35Airline, Kind::Transport, 200, Transport, {25, 50, 100, 200}, 0, Animated},
        {Land36Chance, Kind::Chance},
        {Land37Woogle, Kind::RealEstate, 350, Purple, {35, 175, 500, 1100, 1300, 1500}, 200},
        {Land38LuxuryTax, Kind::Tax, Constants::LandLuxuryTaxValue},
        {Land39Zapple, Kind::RealEstate, 400, Purple, {50, 200, 600, 1400, 1700, 2000}, 200},
    };
    // The span covers all LandsCount slots. One row too many would not compile, but a missing one
    // would pass unnoticed and leave a default row at the end. On tax squares the place of the
    // price holds the tax.
    return table;
}

} // namespace vc
