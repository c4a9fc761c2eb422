/*
 * Runs the cycle of bundle sales against the clock and saves its progress, so that a sale survives
 * a restart. Update() sends NewSales or NoSales when a time limit is reached, and the manager's
 * own HandleOnAction() then starts the sale or clears its flag. StartSale() picks and saves a
 * bundle before it sends FixedProduct, the message that tells the windows there is something to
 * show. The manager also saves whether adverts are removed.
 */
#include "menu/offers/SpecialOfferManager.h"

#include "core/roots/RootMenu.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <fmt/core.h>

namespace vc {
namespace {

namespace Stored = MenuSaveData::SpecialOffer;

// The row number is the bundle's number in ESale and in the saved data, and it selects the panel
// in the main menu. Reordering rows would make a saved number mean another bundle.
constexpr SpecialOfferManager::SaleProduct Sales[] = {
    {"firstproduct", ETokenName::Aircraft, EDiceName::BasicRed},
    {"secondproduct", ETokenName::Duck, EDiceName::NumberYellow},
    {"thirdproduct", ETokenName::Dog, EDiceName::NumberGreen},
    {"fourthproduct", ETokenName::Fox, EDiceName::NumberPurpure},
    {"fifthproduct", ETokenName::Rabbit, EDiceName::BasicBlue},
};
constexpr int SaleCount = static_cast<int>(std::size(Sales));

constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
constexpr int SaleSeconds =
    Constants::MaxSalesHour * Hour + Constants::MaxSalesMinute * Minute + Constants::MaxSalesSecond;

// Owning either the token or the die is enough to rule a bundle out.
bool IsAvailable(const SpecialOfferManager::SaleProduct& bundle) {
    const auto& profile = RootBase::GP().Player;
    return !profile.IsOwnedToken(static_cast<int>(bundle.tokenProductId)) &&
           !profile.IsOwnedDice(static_cast<int>(bundle.dieProductId));
}

// Negative when the moment lies ahead of the present clock.
std::int64_t SecondsSince(Date_Time moment) {
    return App().Now().ToSeconds() - moment.ToSeconds();
}

} // namespace

SpecialOfferManager& SpecialOfferManager::Instance() {
    return Registered(Root().specialOfferManager, "SpecialOfferManager");
}

void SpecialOfferManager::Awake() {
    // Instance() looks here, so it depends on this having run.
    Root().specialOfferManager = this;
}

void SpecialOfferManager::Start() {
    MenuBehaviour::Start();
    const auto start = Stored::LastTimeSales();
    const int stored = Stored::SoldProduct();
    // The saved number is checked against the table before it becomes an ESale; a sale that fails
    // a check is ended by the NoSales below.
    if (Stored::Sale() && start && stored >= 0 && stored < SaleCount) {
        _timeSales = *start;
        _currProduct = static_cast<ESale>(stored);
        Messenger::Notify(EMessage::FixedProduct);
    } else {
        Messenger::Notify(!Stored::Sale() && MenuSaveData::Game::IsFirstRun() ? EMessage::NewSales : EMessage::NoSales);
    }
}

void SpecialOfferManager::Update() {
    // Comes first, so that the checks below work with start times that are not in the future.
    FollowClockSetBack();
    // Handling NoSales clears the Sale flag, which stops this from being sent again on the next
    // update.
    if (Stored::Sale() && SecondsLeft() == 0) Messenger::Notify(EMessage::NoSales);
    ControllCycleSales();
}

// Otherwise the running sale would last, and the next one wait, until the clock has caught up.
void SpecialOfferManager::FollowClockSetBack() {
    const auto last = Stored::TimeFromLastSale();
    if (last && SecondsSince(*last) < 0) Stored::SetTimeFromLastSale(App().Now());
    if (Stored::Sale() && SecondsSince(_timeSales) < 0) Stored::SetLastTimeSales(_timeSales = App().Now());
}

void SpecialOfferManager::ControllCycleSales() {
    const auto last = Stored::TimeFromLastSale();
    // Whole days count: 47 hours are 169200 / 86400 = 1 day. With no earlier sale on record a new
    // one is due at once.
    if (!last || SecondsSince(*last) / Day >= Constants::TimeReloadSalesInDay) Messenger::Notify(EMessage::NewSales);
}

void SpecialOfferManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::NewSales: return StartSale();
    case EMessage::NoSales: return Stored::SetSale(false);
    case EMessage::AfterRemoveAds: return MenuSaveData::Ads::SetRemoveAds(true);
    case EMessage::NewMonthAds: return MenuSaveData::Ads::SetRemoveAds(false);
    default: return;
    }
}

void SpecialOfferManager::StartSale() {
    _timeSales = App().Now();
    // Must precede the saving below, because the choice depends on the number saved by the
    // previous sale.
    _currProduct = SoldProduct();
    App().Prefs().Atomically([this] {
        Stored::SetLastTimeSales(_timeSales);
        // Saved even if no bundle is left, so that the next attempt waits a full cycle instead of
        // coming with the next update.
        Stored::SetTimeFromLastSale(_timeSales);
        Stored::SetSoldProduct(static_cast<int>(_currProduct));
        Stored::SetSale(true);
    });
    Messenger::Notify(_currProduct == ESale::None ? EMessage::NoSales : EMessage::FixedProduct);
}

// The next available bundle after the last one offered; failing that, the last available one.
SpecialOfferManager::ESale SpecialOfferManager::SoldProduct() {
    // If 1 was offered last and 0, 2 and 3 are available, the loop notes 0 and stops at 2. After 4
    // it starts over and stops at 0 if that is available. If 3 was last and 4 is not available,
    // nothing stops the loop and 3 is offered again. None is left only when no bundle is
    // available.
    const int last = Stored::SoldProduct();
    ESale choice = ESale::None;
    for (int bundle = 0; bundle < SaleCount; ++bundle) {
        if (!IsAvailable(Sales[bundle])) continue;
        choice = static_cast<ESale>(bundle);
        if (bundle > last || (bundle == 0 && last == SaleCount - 1)) break;
    }
    return choice;
}

const SpecialOfferManager::SaleProduct* SpecialOfferManager::CurrentSaleProduct() const {
    return FindSaleProduct(static_cast<int>(_currProduct));
}

const SpecialOfferManager::SaleProduct* SpecialOfferManager::FindSaleProduct(int bundle) {
    return bundle >= 0 && bundle < SaleCount ? &Sales[bundle] : nullptr;
}

int SpecialOfferManager::SecondsLeft() const {
    // Clamped while still 64 bits wide, so the cast cannot overflow and the result stays between 0
    // and SaleSeconds.
    return SaleSeconds - static_cast<int>(std::clamp<std::int64_t>(SecondsSince(_timeSales), 0, SaleSeconds));
}

std::string SpecialOfferManager::Countdown() const {
    const int left = SecondsLeft();
    // The parts are not padded with zeros: 3661 seconds give 1:1:1.
    return fmt::format("{}:{}:{}", left / Hour, left % Hour / Minute, left % Minute);
}

} // namespace vc
