import QtQuick
import Vellocarta

// Everything on the island that never changes, as one shape. What covers comes before what is
// covered, which spares a software renderer from painting the same pixel twice.
Group {
    IslandSite { square: 0; TownHall {} }
    IslandSite { square: 1; CornerShop {} }
    IslandSite { square: 2; MailGarden {} }
    IslandSite { square: 3; Supermarket {} }
    IslandSite { square: 4; AnchorGarden {} }
    IslandSite { square: 5; RailwayStation {} }
    IslandSite { square: 6; CocktailBar {} }
    IslandSite { square: 7; WindGarden {} }
    IslandSite { square: 8; CoffeeHouse {} }
    IslandSite { square: 9; Restaurant {} }
    IslandSite { square: 10; FortJail {} }
    IslandSite { square: 11; Cinema {} }
    IslandSite { square: 12; PowerStation {} }
    IslandSite { square: 13; Cableway {} }
    IslandSite { square: 14; FerrisWheel {} }
    IslandSite { square: 15; BalloonPort {} }
    IslandSite { square: 16; SkatePark {} }
    IslandSite { square: 17; MailGarden {} }
    IslandSite { square: 18; SwimmingPool {} }
    IslandSite { square: 19; GolfClub {} }
    IslandSite { square: 20; BeachStop {} }
    IslandSite { square: 21; Hostel {} }
    IslandSite { square: 22; WindGarden {} }
    IslandSite { square: 23; Motel {} }
    IslandSite { square: 24; GrandHotel {} }
    IslandSite { square: 25; BusStation {} }
    IslandSite { square: 26; LawFirm {} }
    IslandSite { square: 27; InvestmentHouse {} }
    IslandSite { square: 28; Waterworks {} }
    IslandSite { square: 29; InsuranceOffice {} }
    IslandSite { square: 30; PoliceStation {} }
    IslandSite { square: 31; Observatory {} }
    IslandSite { square: 32; SpacecraftWorks {} }
    IslandSite { square: 33; MailGarden {} }
    IslandSite { square: 34; Spaceport {} }
    IslandSite { square: 35; Airfield {} }
    IslandSite { square: 36; WindGarden {} }
    IslandSite { square: 37; SoftwareCampus {} }
    IslandSite { square: 38; YachtGarden {} }
    IslandSite { square: 39; RoboticsTower {} }

    CentralPark {}
    RingRoad {}
    Coast {}
    FarClouds {}
}
