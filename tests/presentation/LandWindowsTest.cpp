/*
 * These tests drive the land window and the player's property window, which share menu buttons and
 * card tabs. A test sets up ownership, levels and money, opens a window by landing, by touching a
 * square or by pressing a player panel, then compares the buttons and texts on show. Landing on a
 * free property demands a decision, while a touched square can simply be closed again. The amounts
 * in the checks follow from a starting balance of 2000¥.
 */
#include "BoardViews.h"
#include "core/utils/ColorUtils.h"
#include "harness/Throws.h"

namespace vc {
namespace {

constexpr int Shop = 1, Supermarket = 3, Railway = 5, Bar = 6, Cafe = 8, WindFarm = 12, Balloon = 15, Bus = 25;
constexpr int WaterWorks = 28, Airline = 35;

// Sends the message of the mortgage button directly, so a test can mortgage a land without having
// a window open on it.
void Mortgage(int landId) {
    Messenger::Notify(EInteraction::MortPropBtnPressed, &BoardRig::Property(landId));
}

// Joins the name and text of each rent row that is both visible and highlighted. No mark gives an
// empty string, and two marks give a longer one, so comparing with a single row also proves that
// nothing else is marked.
std::string MarkedRent(GameRig& game) {
    std::string marked;
    for (const SceneObject& row : FindAllInTreeWithSubstring(game.Find("LandWindow/CardInfo"), "TXT_"))
        if (row.IsVisible() && row.Get<bool>("highlighted")) marked += row.Name() + " " + Text(row).GetText();
    return marked;
}

TEST(LandMenu, AFreePropertyMustBeBoughtOrAuctioned) {
    TestBoard game("HH");
    game.LandOn(Cafe);
    // Escape must not let the player dodge the choice, so the land window is still expected after
    // it.
    game.PressKey(Key::Escape);
    ASSERT_EQ(game.WindowState(), EWindow::LandWindow);
    EXPECT_EQ(MenuButtons(game), (Names{"Auction", "Buy"}));
    EXPECT_EQ(game.TextOf("LandWindow/BTN_LandMenuBuy"), "Buy (100¥)");
    EXPECT_EQ(game.TextOf("LandWindow/TXT_PropertyName"), game.Property(Cafe).Name());
    EXPECT_FALSE(game.FindUsable("BTN_Player"));
    game.Press("BTN_LandMenuBuy");
    EXPECT_FALSE(game.FindUsable("BTN_LandMenuBuy"));
    // The Cafe costs 100¥, so 2000 - 100 leaves 1900.
    EXPECT_EQ(game.Player(Blue).Money(), 1900);

    game.EndTurn();
    // With 99¥ the Bar is out of reach, so Buy disappears and the auction is the only choice left.
    game.Player(Red).SetMoney(99);
    game.LandOn(Bar);
    EXPECT_EQ(MenuButtons(game), Names{"Auction"});
    game.Press("BTN_LandMenuAuction");
    EXPECT_EQ(game.WindowState(), EWindow::AuctionWindow);
}

TEST(LandMenu, AnOwnedPropertyLeavesTheTurnWindowUp) {
    for (const int owner : {Blue, Red}) {
        TestBoard game("HH");
        game.Give(owner, {Cafe});
        game.LandOn(Cafe);
        EXPECT_THAT(TurnButtons(game), testing::Contains("TurnOver"));
    }
}

TEST(LandMenu, ATouchedStreetOffersWhatTheRulesAllow) {
    // One row of the table: a name that is printed on failure, a set-up that is run once the board
    // exists, and the buttons expected in their order on screen.
    struct Case {
        const char* street;
        std::function<void()> setUp;
        Names buttons;
    };
    // Returns a set-up to be run later. The inner lambda copies level and money, because the
    // parameters are gone by the time the loop calls it.
    const auto ownGroup = [](int level, int money) {
        return [=] {
            BoardRig::Give(Blue, {Shop, Supermarket});
            BoardRig::SetLevel(Shop, level);
            BoardRig::Player(Blue).SetMoney(money);
        };
    };
    // Lifting the Shop's mortgage costs 33¥, so 33 and 32 lie on either side of what the player
    // can afford.
    const auto mortgaged = [](int money) {
        return [=] {
            BoardRig::Give(Blue, {Shop, Supermarket});
            Mortgage(Shop);
            BoardRig::Player(Blue).SetMoney(money);
        };
    };
    // The amounts 50 and 49 lie on either side of the Shop's upgrade price. The top level is
    // paired with 999¥ to show that the level, not the money, removes LevelUp. An upgrade anywhere
    // in the group takes Mortgage away, even from a street that has none itself.
    const Case cases[] = {
        {"the bank's", [] {}, {"Close"}},
        {"a competitor's", [] { BoardRig::Give(Red, {Shop}); }, {"Trade", "Close"}},
        {"alone", [] { BoardRig::Give(Blue, {Shop}); }, {"Mortgage", "Close"}},
        {"in a full set", ownGroup(0, 50), {"Mortgage", "LevelUp", "Close"}},
        {"in a poor player's full set", ownGroup(0, 49), {"Mortgage", "Close"}},
        {"upgraded", ownGroup(2, 50), {"LevelDown", "LevelUp", "Close"}},
        {"upgraded by a poor player", ownGroup(2, 49), {"LevelDown", "Close"}},
        {"at the top level", ownGroup(5, 999), {"LevelDown", "Close"}},
        {"beside an upgraded one",
         [&] { ownGroup(0, 50)(), BoardRig::SetLevel(Supermarket, 1); },
         {"LevelUp", "Close"}},
        {"mortgaged", mortgaged(33), {"UnMortgage", "Close"}},
        {"mortgaged by a poor player", mortgaged(32), {"Close"}},
    };
    for (const Case& c : cases) {
        // A new board for each case keeps the ownership and money of one row out of the next. It
        // must exist before setUp runs, since the set-ups act through BoardRig and hold no board
        // of their own.
        TestBoard game("HH");
        c.setUp();
        Touch(Shop);
        EXPECT_EQ(MenuButtons(game), c.buttons) << c.street;
        game.PressKey(Key::Escape);
        EXPECT_EQ(game.WindowState(), EWindow::TurnWindow) << c.street;
    }
}

TEST(LandMenu, UpgradesKeepTheWindowOpenAndAMortgageClosesOnlyTheLandWindow) {
    TestBoard game("HH");
    game.Give(Blue, {Shop, Supermarket});
    Touch(Shop);
    for (int level = 1; level <= 5; ++level) game.Press("BTN_LandMenuLevelUp");
    EXPECT_EQ(game.Find("LandWindow/Level").Get<int>("level"), 5);
    EXPECT_TRUE(game.Find("LandWindow/BTN_LandMenuLevelUp").IsVisible()) << "greyed, not gone";
    // Five upgrades at 50¥ each: 2000 - 250 = 1750.
    EXPECT_EQ(game.TextOf("TopDelta/Blue/TXT_Money"), "1750¥");
    for (int level = 1; level <= 5; ++level) game.Press("BTN_LandMenuLevelDown");
    EXPECT_FALSE(game.Find("LandWindow/Level").IsVisible());

    game.Press("BTN_LandMenuMortgage");
    EXPECT_EQ(game.WindowState(), EWindow::TurnWindow);
    EXPECT_FALSE(game.Find("LandCamera").ActiveSelf()) << "the close-up goes with its window";
    // The mortgage closed the land window, so the way back to the Shop is through Blue's list.
    // There, lifting the mortgage leaves the window open with its buttons renewed.
    game.Press("StatusBar/Blue/BTN_Player");
    game.Press("BTN_LandMenuUnMortgage");
    EXPECT_EQ(MenuButtons(game), (Names{"Mortgage", "LevelUp", "Close"}));
    // Each level is sold for half its price, and the mortgage pays 30¥ but costs 33¥ to lift: 2000
    // - 250 + 125 + 30 - 33 = 1872.
    EXPECT_EQ(game.Player(Blue).Money(), 2000 - 5 * 50 + 5 * 25 + 30 - 33);
}

TEST(LandMenu, NobodyActsInAComputerPlayersName) {
    TestBoard game("BH");
    game.Give(Blue, {Shop, Supermarket});
    game.Give(Red, {Cafe});
    // The Shop belongs to the computer player whose turn it is, and the Cafe to the person who is
    // waiting. Neither may offer more than Close.
    for (const int landId : {Shop, Cafe}) {
        Touch(landId);
        ASSERT_EQ(game.WindowState(), EWindow::LandWindow);
        EXPECT_EQ(MenuButtons(game), Names{"Close"});
    }
    // 2 + 4 leads from the start to square 6, the free Bar, so the computer player has something
    // to buy.
    PrepareRoll(2, 4);
    game.RunUntil([] { return !UI::IsLandWnd(); });
    game.FinishMove();
    EXPECT_EQ(game.WindowState(), EWindow::TurnWindow) << "its purchase opens no window";
}

TEST(LandMenu, ATradeCarriesTheTouchedLandButNoneFromAList) {
    TestBoard game("HH");
    game.Give(Red, {Cafe});
    std::vector<PropertyLand*> asked;
    // Records which land each trade request carries. Data0 is the partner and Data1 a list whose
    // first entry is read with at(0), so a request without a land still has to hold one null
    // entry.
    const Subscription onTrade = Messenger::OnInteraction().Subscribe([&](const InteractionEventArgs& e) {
        if (e.Interaction != EInteraction::TradeBtnPressed) return;
        EXPECT_EQ(e.Data0.As<BoardPlayer*>(), &game.Player(Red));
        asked.push_back(e.Data1.As<std::vector<PropertyLand*>>().at(0));
    });
    Touch(Cafe);
    game.Press("BTN_LandMenuTrade");
    EXPECT_FALSE(game.FindUsable("BTN_Player"));
    Messenger::Notify(EInteraction::TradeCancelBtnPressed);
    game.PressWhenUsable("StatusBar/Red/BTN_Player");
    game.Press("BTN_LandMenuTrade");
    EXPECT_EQ(game.WindowState(), EWindow::TradeWindow);
    // The first request came from the touched Cafe. The second came from Red's list and must carry
    // null, although the Cafe is the one property given to Red.
    EXPECT_THAT(asked, testing::ElementsAre(&game.Property(Cafe), nullptr));
}

TEST(LandCard, MarksTheRentThatApplies) {
    TestBoard game("HH");
    const auto markedOn = [&](int landId) {
        Touch(landId);
        game.Press("BTN_LandCardInfo");
        return MarkedRent(game);
    };
    EXPECT_EQ(markedOn(Shop), "");
    game.Give(Blue, {Shop, Supermarket, Railway, Balloon, Bus, WindFarm, WaterWorks});
    game.Give(Red, {Airline});
    // Owning the whole group doubles the Shop's rent from 3¥ to 6¥.
    EXPECT_EQ(markedOn(Shop), "TXT_RentWithColorSet 6¥");
    // One land of each kind is mortgaged, with different effects. The Shop falls back to 3¥ and
    // Blue's three transports count as two, but the Wind Farm keeps its 10 × dice.
    for (const int landId : {Supermarket, Bus, WaterWorks}) Mortgage(landId);
    EXPECT_EQ(markedOn(Shop), "TXT_RentInitial 3¥");
    game.SetLevel(Shop, 3);
    // The rent is read without touching the Shop again, so the card that is already open has to
    // follow the change of level.
    EXPECT_EQ(MarkedRent(game), "TXT_Upgrade3 135¥");
    EXPECT_EQ(markedOn(Railway), "TXT_2TransportsRent 50¥");
    EXPECT_EQ(markedOn(WindFarm), "TXT_Rent10Times 10 × dice");
    EXPECT_EQ(markedOn(Airline), "TXT_RentInitial 25¥");
}

// The picture's tab shows two figures of the sheet that it hides, so the sheet must follow every land on show.
TEST(LandCard, ThePictureTabShowsThePriceAndRentOfTheLandOnShow) {
    TestBoard game("HH");
    game.Give(Blue, {Shop, Supermarket});
    const auto shownOn = [&](int landId) {
        Touch(landId);
        EXPECT_TRUE(game.Find("LandWindow/Card3D").IsVisible());
        return game.TextOf("LandWindow/TXT_ShownPrice") + " " + game.TextOf("LandWindow/TXT_ShownRent");
    };
    // A utility, a street and a transport are shown in turn, so figures left over from the
    // previous kind of land would be noticed. The Shop shows 6¥ rather than 3¥ because Blue has
    // its full set.
    EXPECT_EQ(shownOn(WindFarm), "150¥ 4 × dice");
    EXPECT_EQ(shownOn(Shop), "60¥ 6¥");
    EXPECT_EQ(shownOn(Railway), "200¥ 25¥");
}

TEST(LandCard, TheChosenTabOutlastsAnEmptyListAndHoldsInBothWindows) {
    TestBoard game("HH");
    game.Give(Blue, {Shop});
    // Red owns nothing, so the window opens without a card and its tabs cannot be used. This visit
    // must not disturb the tab choice.
    game.Press("StatusBar/Red/BTN_Player");
    EXPECT_TRUE(game.Find("PlayerWindow/NoProperties").IsVisible());
    EXPECT_FALSE(game.FindUsable("BTN_LandCard3DView"));
    EXPECT_EQ(MenuButtons(game), (Names{"Trade", "Close"}));
    game.PressKey(Key::Escape);

    game.Press("StatusBar/Blue/BTN_Player");
    EXPECT_TRUE(game.Find("PlayerWindow/Card3D").IsVisible());
    // The tab is chosen in the player window and checked in the land window, which therefore have
    // to share the choice.
    game.Press("BTN_LandCardInfo");
    game.PressKey(Key::Escape);
    game.LandOn(Cafe);
    EXPECT_TRUE(game.Find("LandWindow/RealEstate").IsVisible());
}

TEST(LandTopBar, ShowsWhoOwnsEachSquareOfTheGroup) {
    TestBoard game("HH");
    game.Give(Red, {Cafe});
    Touch(Cafe);
    EXPECT_EQ(game.TextOf("LandWindow/TXT_OwnerName"), "<color=#C9131CFF>(Red)</color>");
    // The Cafe has index 1 in the row of its group. Index 0 still belongs to the bank and takes
    // the bank's colour.
    EXPECT_EQ(Image(game.Find("LandWindow/LandInfo0/IMG_Owner")).GetColor(), ColorUtils::Bank);
    EXPECT_EQ(Image(game.Find("LandWindow/LandInfo1/IMG_Owner")).GetColor(), ColorUtils::PlayerRed);
    EXPECT_FALSE(game.Find("LandWindow/LandInfo0/IMG_Current").IsVisible());
    EXPECT_TRUE(game.Find("LandWindow/LandInfo1/IMG_Current").IsVisible());
    EXPECT_FALSE(game.Find("LandWindow/LandInfo3").IsVisible());
    Touch(Bar);
    // The Bar has no owner, so the name left by the Cafe must be cleared.
    EXPECT_EQ(game.TextOf("LandWindow/TXT_OwnerName"), "");
}

// A utility lies between two transports on the board, and still follows them all in the list.
TEST(LandsList, ListsStreetsThenTransportsThenUtilitiesAndPicksTheFirst) {
    TestBoard game("HH");
    game.Give(Blue, {WindFarm, Balloon, Railway, Cafe, Supermarket});
    game.Give(Red, {Shop});
    // List items are named after their property with the spaces removed, so the lookup has to
    // build the same name.
    const auto itemOf = [&](int landId) { return Utf8::Replace(game.Property(landId).Name(), " ", ""); };
    game.Press("StatusBar/Blue/BTN_Player");
    EXPECT_EQ(ShownChildren(game, "PlayerWindow/ScrollContent"),
              (Names{itemOf(Supermarket), itemOf(Cafe), itemOf(Railway), itemOf(Balloon), itemOf(WindFarm)}));
    EXPECT_EQ(game.TextOf("PlayerWindow/TXT_PropertyName"), game.Property(Supermarket).Name());

    game.Press("PlayerWindow/" + itemOf(Railway));
    game.Press("BTN_LandMenuMortgage");
    EXPECT_TRUE(game.Property(Railway).IsMortgaged());
    EXPECT_TRUE(game.Find(itemOf(Railway) + "/IMG_Mortgaged").IsVisible());
    // A mortgage made from the list must keep the chosen item active and not jump back to the
    // first one.
    EXPECT_TRUE(game.Find(itemOf(Railway) + "/Active").IsVisible());
    EXPECT_FALSE(game.Find(itemOf(Supermarket) + "/Active").IsVisible());
}

} // namespace
} // namespace vc
