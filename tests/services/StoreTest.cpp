/*
 * Takes purchases from the sheet through the store's books to the goods in the player's profile. A
 * paid purchase stays unconfirmed in the books until Purchaser has granted it, and the tests break
 * that path at different points: cancelled, declined, stopped before or after the grant, or unable
 * to write. Later games built on the same preferences show what was really kept. The remaining
 * tests cover bundles, the month without adverts and damaged books.
 */
#include "core/profile/MenuSaveData.h"
#include "core/profile/PlayerProgress.h"
#include "core/roots/RootBase.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"
#include "services/store/Purchaser.h"
#include "support/TestBoard.h"

#include <filesystem>
#include <limits>

namespace vc {
namespace {

using testing::ElementsAre;

// In seconds, 86,400. The 64-bit type keeps sums with a date in seconds from overflowing.
constexpr std::int64_t Day = 24 * 60 * 60;
// The preferences key of the store's books, read and overwritten directly to play a crash or
// damage.
constexpr auto Books = "[SandboxStore]Books";

// The purchase sheet must come up within the call, as the button is pressed at once. The frame
// after it lets the outcome reach the profile.
void Buy(GameRig& game, std::string_view suffix, const char* button = "BTN_Buy") {
    Purchaser::Instance()->BuyProductWithId(Products::Id(suffix));
    game.Press(std::string("PurchaseSheet/") + button);
    game.Frame();
}

TEST(StoreTest, KeyPacksCreditTheirKeys) {
    TestGame game;
    // The pack of 10 comes twice, since a key pack can be bought again.
    for (const int keys : {10, 20, 50, 100, 10}) {
        const int before = PlayerProgress::Keys();
        Buy(game, std::to_string(keys) + "keys");
        EXPECT_EQ(PlayerProgress::Keys(), before + keys);
    }
    // Five below the limit, so ten more keys must stop at the maximum instead of overflowing into
    // a negative count.
    PlayerProgress::SetKeys(std::numeric_limits<int>::max() - 5);
    Buy(game, "10keys");
    EXPECT_EQ(PlayerProgress::Keys(), std::numeric_limits<int>::max());
    EXPECT_FALSE(game.HasLogged("Unrecognized product"));
}

TEST(StoreTest, ACancelledDeclinedOrUnknownPurchaseGrantsNothing) {
    const auto settings = std::make_shared<BuildSettings>();
    TestGame game({.settings = settings});
    Buy(game, "10keys", "BTN_Cancel");
    // Changed while the game runs, so the setting has to be read at the time of the purchase.
    settings->Set("SandboxStore", "DeclinePayments", "true");
    Buy(game, "10keys");
    // A declined payment leaves a notice, which is closed here before the next steps.
    game.Press("NoticeSheet/BTN_OK");
    EXPECT_EQ(PlayerProgress::Keys(), Constants::InitialKeysCount);

    // Neither is a product: the second differs from token_car in its case alone, so ids are
    // matched exactly.
    for (const char* suffix : {"no_consumable_ads", "TOKEN_CAR"}) {
        Purchaser::Instance()->BuyProductWithId(Products::Id(suffix));
        EXPECT_FALSE(game.FindUsable("PurchaseSheet")) << suffix;
    }
}

TEST(StoreTest, ACrashBeforeOrAfterTheGrantLosesNothingAndGrantsNothingTwice) {
    TestGame paid;
    // With the purchaser off, the payment goes through but nothing is granted or confirmed, which
    // is the state a crash would leave.
    Purchaser::Instance()->SetEnabled(false);
    Buy(paid, "50keys");
    const auto unconfirmed = paid.Store()->GetString(Books);
    ASSERT_EQ(PlayerProgress::Keys(), 2);

    for (const char* crash : {"before the grant", "before the confirmation"}) {
        // In the first round the keys are not yet granted. In the second they are, and putting the
        // old books back undoes just the confirmation. Both rounds must end at 2 + 50 = 52 keys.
        paid.Store()->SetString(Books, unconfirmed);
        TestGame restarted({.preferences = paid.Store()});
        restarted.RunFor(1);
        EXPECT_EQ(PlayerProgress::Keys(), 52) << crash;
        EXPECT_THAT(App().Service<Store>().Unconfirmed(), testing::IsEmpty()) << crash;
    }
}

TEST(StoreTest, AGrantThatCannotBeStoredHoldsBackNoLaterOneAndIsNotGrantedAgain) {
    // A writable array, because mkdtemp puts the chosen name in place of the X characters.
    char folder[] = "/tmp/store-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string path = std::string(folder) + "/preferences";
    // Held by pointer so that the game can be ended before the same file is opened again.
    auto game = std::make_unique<TestGame>(GameRig::Options{.preferences = std::make_shared<Preferences>(path)});
    Purchaser::Instance()->SetEnabled(false);
    Buy(*game, "50keys");

    // The store's journal cannot be made while a folder has its name, so nothing reaches the file.
    std::filesystem::remove(path + "-journal");
    std::filesystem::create_directory(path + "-journal");
    // The waiting grant of 50 keys is tried now, while the file cannot be written.
    Purchaser::Instance()->SetEnabled(true);
    game->Frame();
    std::filesystem::remove(path + "-journal");
    Buy(*game, "10keys");
    game->Frame();
    // 2 + 50 + 10: the grant that could not be stored still counts and did not block the one after
    // it.
    EXPECT_EQ(PlayerProgress::Keys(), 62);

    game.reset();
    // Reads the file afresh, so the 62 keys must have reached the disk, and a repeated grant would
    // show as 112.
    TestGame restarted({.preferences = std::make_shared<Preferences>(path)});
    restarted.RunFor(1);
    EXPECT_EQ(PlayerProgress::Keys(), 62);
    EXPECT_THAT(App().Service<Store>().Unconfirmed(), testing::IsEmpty());
    std::filesystem::remove_all(folder);
}

TEST(StoreTest, ABundleFromTheBoardsOfferIsAnnouncedInOrderAndStored) {
    TestBoard board;
    MenuSaveData::SpecialOffer::SetSale(true);
    MenuSaveData::SpecialOffer::SetSoldProduct(2);
    board.RunFor(301);
    // Set up after the long wait, so it hears what the purchase causes and nothing earlier.
    MessageRecorder posts({EMessage::ProductPurchased, EMessage::AfterRemoveAds, EMessage::NoSales});
    board.Press("BTN_OfferBuy");
    board.Press("PurchaseSheet/BTN_Buy");
    board.RunFor(1);
    EXPECT_FALSE(board.FindUsable("BTN_OfferBuy"));
    // The order is part of the check: both products first, then the end of adverts, then the end
    // of the offer.
    EXPECT_THAT(posts.Take(),
                ElementsAre("ProductPurchased(biz.orvik.vellocarta.token_dog)",
                            "ProductPurchased(biz.orvik.vellocarta.dice_numbers_green)", "AfterRemoveAds", "NoSales"));
    EXPECT_FALSE(MenuSaveData::SpecialOffer::Sale());

    const TestGame restarted({.preferences = board.Store()});
    // Buying the bundle also selects its token and dice, and the restarted game finds both choices
    // in the store.
    EXPECT_EQ(MenuSaveData::Customization::SelectedTokenName(), "Dog");
    EXPECT_EQ(MenuSaveData::Customization::SelectedDiceName(), "NumberGreen");
    EXPECT_TRUE(MenuSaveData::Ads::RemoveAds());
}

TEST(StoreTest, TheAdvertFreeMonthLapsesUnlessABundleRemovedAdvertsForGood) {
    for (const bool hasBundle : {false, true}) {
        TestGame game;
        Buy(game, "non_ads");
        if (hasBundle) Buy(game, "firstproduct");
        // The time of purchase is captured once, here, because the games built inside the lambda
        // run on other dates.
        const auto isAdvertFreeAfter = [&, bought = App().Now().ToSeconds()](int days) {
            const TestGame later({.preferences = game.Store(), .date = DateTime::FromSeconds(bought + days * Day)});
            return MenuSaveData::Ads::RemoveAds();
        };
        EXPECT_TRUE(isAdvertFreeAfter(29));
        // After 29 days the month still holds. After 31 it has lapsed, unless the bundle was
        // bought as well.
        EXPECT_EQ(isAdvertFreeAfter(31), hasBundle);
    }
}

TEST(StoreTest, DamagedBooksKeepWhatCanBeReadAndAreSetAsideBeforeTheNextSale) {
    struct Case {
        const char* books;
        bool ownsCar, setAside;
    };
    const std::string car = Products::Id("token_car");
    const std::string whole = R"({"owned":{")" + car + R"(":100},"unconfirmed":[]})";
    // Two bad entries among good ones: a date that is a string, and a number where a purchase
    // belongs. The car must still be owned.
    const std::string oneBadEntry = R"({"owned":{")" + car + R"(":100,"x":"y"},"unconfirmed":[7]})";
    for (const auto& [books, ownsCar, setAside] : {Case{whole.c_str(), true, false},
                                                   {oneBadEntry.c_str(), true, true},
                                                   {R"({"owned":[1],"unconfirmed":[]})", false, true},
                                                   {R"({"owned":{)", false, true}}) {
        SCOPED_TRACE(books);
        const auto store = std::make_shared<Preferences>();
        store->SetString(Books, books);
        TestGame game({.preferences = store});
        EXPECT_EQ(App().Service<Store>().Owns(car), ownsCar);
        // The sale makes the store write its books, which would overwrite the damaged text.
        Buy(game, "10keys");
        // The copy must equal the damaged text exactly. Sound books leave no copy.
        EXPECT_EQ(store->GetString(std::string(Books) + " (set aside 1)"), setAside ? books : "");
    }
}

} // namespace
} // namespace vc
