/*
 * Checks that the sale dialog appears by itself after five minutes of play, stays for one minute,
 * and never appears when no sale is running.
 */
#include "BoardViews.h"
#include "core/profile/MenuSaveData.h"

namespace vc {
namespace {

TEST(OfferDialog, ShowsARunningSaleForAMinuteAfterFiveMinutesOfPlay) {
    for (const bool sale : {true, false}) {
        TestBoard game("HH");
        MenuSaveData::SpecialOffer::SetSale(sale);
        MenuSaveData::SpecialOffer::SetSoldProduct(0);
        MenuSaveData::SpecialOffer::SetLastTimeSales(App().Now());
        const auto showsAfter = [&](float seconds) {
            game.RunFor(seconds);
            return game.Find("Sales/Dialog").IsVisible();
        };
        // The times add up to 299, 301, 359 and 361 seconds, just inside and outside the minute
        // from 300 to 360.
        EXPECT_FALSE(showsAfter(299));
        EXPECT_EQ(showsAfter(2), sale);
        EXPECT_EQ(showsAfter(58), sale);
        EXPECT_FALSE(showsAfter(2));
    }
}

} // namespace
} // namespace vc
