/*
 * Chooses a product's title by its family, filling the key count or the item names into localized
 * texts. Item names come from the catalogue, by way of the complete product id.
 */
#include "services/store/ProductTitle.h"

#include "core/localization/Localization.h"
#include "services/store/ItemCatalogue.h"

namespace vc {
namespace {

std::string ItemName(std::string_view suffix) {
    const auto* item = ItemCatalogue::FindByProduct(Products::Id(suffix));
    // A suffix that matches no item is shown as it is.
    return item ? item->ItemName() : std::string(suffix);
}

} // namespace

std::string ProductTitle(const Products::Product& product) {
    using enum Products::EFamily;
    switch (product.Family) {
    case KeyPack: return Localization::GetFormattedText("StoreKeyPack", product.Keys);
    case Item: return ItemName(product.Suffix);
    case Bundle: return Localization::GetFormattedText("StoreBundle", ItemName(product.Token), ItemName(product.Die));
    // Every family without a case above gets the advert-free month's title, so a new one needs its
    // own case.
    default: return Localization::GetText("StoreAdvertFreeMonth");
    }
}

} // namespace vc
