/*
 * Numbers the squares from 0, so that an enumerator's value is the square's index on the board.
 * Land::ID and LandsManager::GetLand cast between the two, and Land's constructor turns the
 * enumerator's name into a localisation key, so neither the order nor the spelling can change
 * alone.
 */
#pragma once

namespace vc {

/// The squares by number. Each name is also the localisation key of the square's name.
enum class ELand {
    Land0Start,
    Land1Store,
    Land2CommunityChest,
    Land3Supermarket,
    Land4IncomeTax,
    Land5Railroad,
    Land6Bar,
    Land7Chance,
    Land8Cafe,
    Land9Restaurant,
    Land10Jail,
    Land11Cinema,
    Land12ElectricCompany,
    Land13Cableway,
    Land14FerrisWheel,
    Land15Baloon,
    Land16Skatepark,
    Land17CommunityChest,
    Land18Pool,
    Land19GolfClub,
    Land20FreeParking,
    Land21Hostel,
    Land22Chance,
    Land23Motel,
    Land24Hotel,
    Land25BusStation,
    Land26LawFirm,
    Land27InvestmentCompany,
    Land28WaterWorks,
    Land29InsuranceCompany,
    Land30PoliceStation,
    Land31SpaceScienceInstitute,
    Land32PlantSpacecraft,
    Land33CommunityChest,
    Land34Spaceport,
    Land35Airline,
    Land36Chance,
    Land37Woogle,
    Land38LuxuryTax,
    Land39Zapple,
};

} // namespace vc
