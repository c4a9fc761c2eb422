import QtQuick
import Vellocarta

// Everything on the island that never changes, as one shape. What covers comes before what is
// covered, which spares a software renderer from painting the same pixel twice.
Group {
    component Site: Group {
        property int square
        readonly property vector3d middle: BoardLayout.toBoard(square, BoardLayout.plotOf(square))

        at: [middle.x, 0, middle.z]
        turn: [0, BoardLayout.yawOf(square), 0]
    }

    Site { square: 0; TownHall {} }
    Site { square: 1; CornerShop {} }
    Site { square: 2; MailGarden {} }
    Site { square: 3; Supermarket {} }
    Site { square: 4; AnchorGarden {} }
    Site { square: 5; RailwayStation {} }
    Site { square: 6; CocktailBar {} }
    Site { square: 7; WindGarden {} }
    Site { square: 8; CoffeeHouse {} }
    Site { square: 9; Restaurant {} }
    Site { square: 10; FortJail {} }
    Site { square: 11; Cinema {} }
    Site { square: 12; PowerStation {} }
    Site { square: 13; Cableway {} }
    Site { square: 14; FerrisWheel {} }
    Site { square: 15; BalloonPort {} }
    Site { square: 16; SkatePark {} }
    Site { square: 17; MailGarden {} }
    Site { square: 18; SwimmingPool {} }
    Site { square: 19; GolfClub {} }
    Site { square: 20; BeachStop {} }
    Site { square: 21; Hostel {} }
    Site { square: 22; WindGarden {} }
    Site { square: 23; Motel {} }
    Site { square: 24; GrandHotel {} }
    Site { square: 25; BusStation {} }
    Site { square: 26; LawFirm {} }
    Site { square: 27; InvestmentHouse {} }
    Site { square: 28; Waterworks {} }
    Site { square: 29; InsuranceOffice {} }
    Site { square: 30; PoliceStation {} }
    Site { square: 31; Observatory {} }
    Site { square: 32; SpacecraftWorks {} }
    Site { square: 33; MailGarden {} }
    Site { square: 34; Spaceport {} }
    Site { square: 35; Airfield {} }
    Site { square: 36; WindGarden {} }
    Site { square: 37; SoftwareCampus {} }
    Site { square: 38; YachtGarden {} }
    Site { square: 39; RoboticsTower {} }

    CentralPark {}
    RingRoad {}
    Coast {}
    FarClouds {}
}
