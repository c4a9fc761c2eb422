/*
 * Plays the market and the special offers through their buttons and checks what the player then
 * owns, has selected and sees. Offers depend on the date, so those tests shift the application's
 * calendar instead of waiting. What must outlast a game is checked by handing its store to a
 * second one. The helpers run the game on after their presses, so that the checks meet a screen
 * that has settled.
 */
#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "core/profile/PlayerProgress.h"
#include "core/roots/RootBase.h"
#include "menu/offers/SpecialOfferManager.h"
#include "services/store/ItemCatalogue.h"
#include "services/store/Products.h"
#include "support/TestGame.h"

#include "engine/storage/Preferences.h"

namespace vc {
namespace {

namespace Customization = MenuSaveData::Customization;

constexpr int Hour = 3600, Day = 24 * Hour;

// The named button leads to a purchase dialog whose own button may take a while to become usable,
// hence the two kinds of press.
void Buy(GameRig& game, std::string_view button) {
    game.Press(button);
    game.PressWhenUsable("BTN_Buy");
    game.RunFor(0.5f);
}

void Step(GameRig& game, int places) {
    for (int step = 0; step < places; ++step) game.Press("BTN_NextItem");
    game.RunFor(1.5f);
}

TEST(Market, EveryItemHasItsTextsAndAProductThatTheStoreKnows) {
    const TestGame game;
    for (const CatalogueItem& item : ItemCatalogue::All()) {
        EXPECT_NE(item.Description(), item.ModelName());
        // Items owned from the start need neither product nor price; all others need both.
        EXPECT_TRUE(item.IsOwned() || (Products::Find(item.IdentificationProduct()) && item.PriceKin > 0))
            << item.ModelName();
    }
}

TEST(Market, ATokenAndAColouredDieAreBoughtSelectedAndKept) {
    auto game = std::make_unique<TestGame>();
    game->Press("BTN_OpenMarket");
    EXPECT_FALSE(game->FindUsable("BTN_BuyForMoney") || game->FindUsable("BTN_Select") || game->FindUsable("Palitra"));
    Step(*game, 3);
    EXPECT_EQ(game->TextOf("TXT_ItemName"), "Puppy");
    Buy(*game, "BTN_BuyForMoney");
    EXPECT_FALSE(game->FindUsable("BTN_BuyForMoney"));

    game->Press("BTN_Dice");
    Step(*game, 1);
    game->Press("Palitra/BTN_Purpure");
    Buy(*game, "BTN_BuyForMoney");

    // Taken before the game goes, so that the next one can start from the same values.
    const auto store = game->Store();
    game.reset();
    TestGame restarted({.preferences = store});
    // Joining the two names lets one comparison cover both choices.
    EXPECT_EQ(Customization::SelectedTokenName() + Customization::SelectedDiceName(), "DogNumberPurpure");
    restarted.Press("BTN_OpenMarket");
    restarted.Press("BTN_Dice");
    restarted.RunFor(1);
    EXPECT_EQ(restarted.TextOf("TXT_ItemName"), "Purple numerals") << "the variant is swapped into the row";
    restarted.Press("BTN_PreviousItem");
    restarted.RunFor(1);
    restarted.Press("BTN_Select");
    EXPECT_EQ(Customization::SelectedDiceName(), "BasicWhite");
}

TEST(Market, AKeyPackIsCreditedAndAFailedWalletPurchaseKeepsItsItemInView) {
    TestGame game;
    game.Press("BTN_Keys");
    game.Press("BTN_Market");
    Buy(game, "BTN_20keys");
    // The pack's 20 keys come on top of the 2 that were there before.
    EXPECT_EQ(PlayerProgress::Keys(), 22);

    game.Press("BTN_Tokens");
    Step(game, 2);
    // This purchase fails for want of a connection; closing the message must lead back to the item
    // and not to the start of the row.
    game.Press("BTN_BuyForKin");
    EXPECT_EQ(game.TextOf("MessageWindow/TXT_Message"), Localization::GetText("NoConnectionToServer"));
    game.Press("MessageWindow/BTN_OK");
    EXPECT_EQ(game.TextOf("TXT_ItemName"), "Runabout");
}

TEST(Offers, RunForAnHourOnceADayAndEndWithoutThanks) {
    TestGame game;
    game.Frame();
    EXPECT_EQ(game.TextOf("Sales/TXT_Timer"), "0:59:59");
    // Takes 10:05 off the 59:59 that were left, which gives 49:54.
    App().ShiftCalendar(10 * 60 + 5);
    game.Press("BTN_Sales");
    EXPECT_EQ(game.TextOf("SalesWindow/TXT_Timer"), "0:49:54");

    // An hour and five seconds have now passed, so the offer ends while its window is open and the
    // window has to close by itself.
    App().ShiftCalendar(50 * 60);
    game.RunFor(0.5f);
    EXPECT_TRUE(UI::IsMainMenuWnd());
    EXPECT_FALSE(game.FindUsable("BTN_Sales"));

    // Brings the time since the offer began to 55 seconds short of a day, and the next shift to 5
    // seconds over. The day is thus counted from the beginning of the last offer, not from its
    // end.
    App().ShiftCalendar(Day - Hour - 60);
    game.Frame();
    EXPECT_FALSE(game.FindUsable("BTN_Sales"));
    App().ShiftCalendar(60);
    game.Frame();
    EXPECT_TRUE(game.FindUsable("PNL_SecondProducts"));
}

TEST(Offers, ABoughtBundleGrantsAllAndThanks) {
    TestGame game;
    game.Press("BTN_Sales");
    Buy(game, "BTN_BuyProduct");
    EXPECT_EQ(UI::State(), UI::EState::ThanksForPurchaseWindow);
    EXPECT_FALSE(game.FindUsable("BTN_Sales")) << "behind the thanks";
    EXPECT_EQ(Customization::SelectedTokenName() + Customization::SelectedDiceName(), "AircraftBasicRed");
    EXPECT_TRUE(SpecialOfferManager::IsOwnerAds());
    game.Press("ThanksForPurchaseWindow/BTN_OK");
    EXPECT_TRUE(UI::IsMainMenuWnd() && !game.FindUsable("BTN_Sales"));
}

TEST(Offers, RotateThroughTheBundlesThatAreStillAvailable) {
    // "last" and "expected" are places in the row of bundles, with -1 for no offer. From 2, with
    // the tokens of 3 and 4 owned, it stays at 2, and goes back to 1 if that of 2 is owned too.
    // From 4 it starts again at 0, but stays at 4 if the token of 0 is owned.
    struct Case {
        int last;
        std::vector<int> ownedTokens;
        int expected;
    };
    // The bundles' tokens are 1, 4, 3, 6 and 10.
    const Case cases[] = {{0, {4}, 2}, {2, {6, 10}, 2}, {2, {3, 6, 10}, 1},
                          {4, {}, 0},  {4, {1}, 4},     {1, {1, 4, 3, 6, 10}, -1}};
    TestGame game;
    for (const Case& each : cases) {
        // Replaces the whole list, so no case builds on the tokens of the one before.
        RootBase::GP().Player.OwnedTokenIds = each.ownedTokens;
        MenuSaveData::SpecialOffer::SetSoldProduct(each.last);
        // A day must pass for the next offer to be due.
        App().ShiftCalendar(Day);
        game.Frame();
        EXPECT_EQ(static_cast<int>(SpecialOfferManager::Instance().CurrProduct()), each.expected);
        EXPECT_EQ(static_cast<bool>(game.FindUsable("BTN_Sales")), each.expected >= 0);
    }
}

TEST(Offers, SurviveAClockSetBackAndDamagedDates) {
    auto game = std::make_unique<TestGame>();
    // The stored times now lie 400 days ahead. The offer must still end after an hour and the next
    // one come after a day, without waiting for the calendar to catch up.
    App().ShiftCalendar(-400 * Day);
    game->Frame();
    App().ShiftCalendar(Hour);
    game->Frame();
    EXPECT_FALSE(MenuSaveData::SpecialOffer::Sale());
    App().ShiftCalendar(Day);
    game->Frame();
    EXPECT_TRUE(MenuSaveData::SpecialOffer::Sale());

    const auto store = game->Store();
    game.reset();
    // Written once the first game is gone, so that it cannot store its own times over them. One
    // value has an impossible hour and the other is no date at all.
    store->SetString("[SpecialOffer]TimerSale", R"({"hour":99})");
    store->SetString("[SpecialOffer]TimerToSell", "soon");
    TestGame restarted({.preferences = store});
    EXPECT_TRUE(restarted.FindUsable("BTN_Sales")) << "with no time of a last sale, one is due";
}

} // namespace
} // namespace vc
