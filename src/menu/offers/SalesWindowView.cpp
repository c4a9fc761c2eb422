/*
 * Shows the running offer and follows it to its end. Pressing the sales button elsewhere fills in
 * the price and products, and the timer text is rewritten on each update. Buying only starts the
 * purchase; the outcome is judged when NoSales arrives, where the window closes and a completed
 * purchase is announced with PurchasedOffer.
 */
#include "menu/offers/SalesWindowView.h"

#include "core/localization/Localization.h"
#include "core/roots/RootMenu.h"
#include "core/windows/WindowsManager.h"
#include "menu/offers/SpecialOfferManager.h"
#include "services/store/Purchaser.h"

#include <fmt/core.h>

namespace vc {
namespace {

// Both the token and the die must be owned; a null bundle counts as not owned.
bool OwnsWhole(const SpecialOfferManager::SaleProduct* bundle) {
    const auto& profile = RootBase::GP().Player;
    return bundle && profile.IsOwnedToken(static_cast<int>(bundle->tokenProductId)) &&
           profile.IsOwnedDice(static_cast<int>(bundle->dieProductId));
}

} // namespace

void SalesWindowView::Update() {
    Find<Text>("TXT_Timer").SetText(SpecialOfferManager::Instance().Countdown());
}

void SalesWindowView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::NoSales) OnSaleEnded();
}

void SalesWindowView::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::ShowSalesBtnPress) UpdateUI();
}

void SalesWindowView::UpdateUI() {
    const SpecialOfferManager& offers = SpecialOfferManager::Instance();
    if (!offers.CurrentSaleProduct()) return;
    const std::string price = fmt::format("{}", offers.CurrentSaleProduct()->productPrice);
    Find<Text>("TXT_Price").SetText(price);
    Find<Text>("TXT_Message").SetText(Localization::GetText("BuyAllTogether") + " $" + price);
    Find("Products").Set("bundle", offers.CurrProduct());
}

void SalesWindowView::OnButtonClick(const Button& button) {
    const auto* bundle = SpecialOfferManager::Instance().CurrentSaleProduct();
    if (button.Name() != "BTN_BuyProduct" || !bundle) return;
    // Set before the purchase starts, so that a sale ending during the call is already seen as
    // awaited.
    _awaitsPurchase = true;
    Purchaser::Buy(Products::Id(bundle->productSuffix));
}

// A sale also ends by running out, which deserves no thanks.
void SalesWindowView::OnSaleEnded() {
    // NoSales can arrive while another window is in front, and going back would then close that
    // one.
    if (WM().ActiveWindow().GameObject() == GameObject()) WM().GoBack();
    // The flag alone proves nothing, since it stays set after a purchase that was not completed.
    // The manager keeps its current bundle when a sale ends, so ownership can still be checked
    // here.
    if (!_awaitsPurchase || !OwnsWhole(SpecialOfferManager::Instance().CurrentSaleProduct())) return;
    _awaitsPurchase = false;
    Messenger::Notify(EMessage::PurchasedOffer);
}

} // namespace vc
