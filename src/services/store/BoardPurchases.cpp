/*
 * Handles store messages on the board: a purchased product is looked up in the catalogue, acquired
 * and saved, and the other messages set the advert and sale flags directly.
 */
#include "services/store/BoardPurchases.h"

#include "core/profile/MenuSaveData.h"
#include "core/roots/RootGame.h"
#include "services/store/ItemCatalogue.h"

namespace vc {

void BoardPurchases::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::ProductPurchased:
        // A product that is no token or die yields null, and then only the save runs.
        if (const auto* item = ItemCatalogue::FindByProduct(e.Data0.As<std::string>())) item->Acquire();
        return Root().SaveData();
    case EMessage::AfterRemoveAds: return MenuSaveData::Ads::SetRemoveAds(true);
    case EMessage::NewMonthAds: return MenuSaveData::Ads::SetRemoveAds(false);
    case EMessage::NoSales: return MenuSaveData::SpecialOffer::SetSale(false);
    default: return;
    }
}

} // namespace vc
