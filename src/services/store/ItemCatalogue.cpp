/*
 * Holds the fixed table of tokens and dice and answers questions about its rows. A row itself
 * contains no player state: ownership is read from the profile and selection from the saved
 * customization, each time by type and id. Lookups return references or pointers into the table,
 * which stay valid for the whole run.
 */
#include "services/store/ItemCatalogue.h"

#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/RootBase.h"
#include "engine/EnumName.h"
#include "services/store/Products.h"

#include <stdexcept>

namespace vc {
namespace {

// Item, product, price in money, price in gems.
constexpr CatalogueItem Items[] = {
    {ETokenName::Base, "", 0, 0},
    {ETokenName::Aircraft, "token_aircraft", 0.99f, 30},
    {ETokenName::Car, "token_car", 0.99f, 30},
    {ETokenName::Dog, "token_dog", 0.99f, 30},
    {ETokenName::Duck, "token_duck", 0.49f, 10},
    {ETokenName::Elephan, "token_elephant", 1.49f, 50},
    {ETokenName::Fox, "token_fox", 1.49f, 50},
    {ETokenName::MaskHappeness, "token_maskhappeness", 0.99f, 30},
    {ETokenName::MaskSadnes, "token_masksadnes", 0.99f, 30},
    {ETokenName::PiggyBank, "token_piggybank", 1.49f, 50},
    {ETokenName::Rabbit, "token_rabbit", 0.99f, 30},
    {ETokenName::Sneaker, "token_sneaker", 0.49f, 10},
    {ETokenName::SwordInStone, "token_sworinstone", 1.99f, 80},
    {ETokenName::Yacht, "token_yacht", 1.99f, 80},
    {EDiceName::BasicWhite, "", 0, 0},
    {EDiceName::BasicBlack, "dice_base_black", 0.49f, 10},
    {EDiceName::BasicBlue, "dice_base_blue", 0.49f, 10},
    {EDiceName::BasicRed, "dice_base_red", 0.49f, 10},
    {EDiceName::BasicYellow, "dice_base_yellow", 0.49f, 10},
    {EDiceName::BasicGreen, "dice_base_green", 0.49f, 10},
    {EDiceName::BasicPurpure, "dice_base_purpure", 0.49f, 10},
    {EDiceName::BaseNumber, "dice_numbers", 0.49f, 10},
    {EDiceName::NumberBlack, "dice_numbers_black", 0.79f, 20},
    {EDiceName::NumberBlue, "dice_numbers_blue", 0.79f, 20},
    {EDiceName::NumberRed, "dice_numbers_red", 0.79f, 20},
    {EDiceName::NumberYellow, "dice_numbers_yellow", 0.79f, 20},
    {EDiceName::NumberGreen, "dice_numbers_green", 0.79f, 20},
    {EDiceName::NumberPurpure, "dice_numbers_purpure", 0.79f, 20},
    {EDiceName::Brilliant, "dice_brilliant", 2.99f, 120},
    {EDiceName::Bronze, "dice_bronze", 0.99f, 30},
    {EDiceName::Golden, "dice_gold", 1.99f, 80},
    {EDiceName::Platinum, "dice_platinum", 2.49f, 100},
    {EDiceName::Silver, "dice_silver", 1.49f, 50},
    {EDiceName::Wooden, "dice_wood", 0.99f, 30},
    {EDiceName::Bitcoin, "dice_bitcoin", 1.99f, 80},
};
// Stops the build when an enumerator is added without a row, or a row without an enumerator. It
// compares only the totals, so a repeated item that hides a missing one would pass.
static_assert(std::size(Items) == TokenCount + DiceCount);

// The Fox token looks for its name under TOKEN_FoxName and its description under
// TOKEN_Fox_DESCRIPTION. The enumerator's spelling is thus part of the key, and renaming it
// without the texts makes the plain model name appear instead.
std::string TextOf(const CatalogueItem& item, std::string_view suffix) {
    const std::string key =
        (item.Type == CatalogueItem::EType::Token ? "TOKEN_" : "DICE_") + item.ModelName() + std::string(suffix);
    return Localization::HasText(key) ? Localization::GetText(key) : item.ModelName();
}

} // namespace

std::string CatalogueItem::ModelName() const {
    // Id is a bare number that a token and a die may share, so Type must decide which enum it is
    // cast back to. The other methods choose between the two by Type for the same reason.
    return std::string(Type == EType::Token ? EnumName(static_cast<ETokenName>(Id))
                                            : EnumName(static_cast<EDiceName>(Id)));
}

std::string CatalogueItem::IdentificationProduct() const {
    // The table holds only the suffix, and the complete id is built on demand. A suffix must
    // therefore keep its spelling, token_sworinstone included, or purchases no longer match their
    // row.
    return Products::Id(ProductSuffix);
}

std::string CatalogueItem::ItemName() const {
    return TextOf(*this, "Name");
}

std::string CatalogueItem::Description() const {
    return TextOf(*this, "_DESCRIPTION");
}

bool CatalogueItem::IsOwned() const {
    const auto& profile = RootBase::GP().Player;
    return Type == EType::Token ? profile.IsOwnedToken(Id) : profile.IsOwnedDice(Id);
}

bool CatalogueItem::IsSelected() const {
    namespace Customization = MenuSaveData::Customization;
    return Id == (Type == EType::Token ? Customization::SelectedTokenId() : Customization::SelectedDiceId());
}

void CatalogueItem::Select() const {
    namespace Customization = MenuSaveData::Customization;
    Type == EType::Token ? Customization::SetSelectedTokenId(Id) : Customization::SetSelectedDiceId(Id);
}

void CatalogueItem::Acquire() const {
    // Taken by reference, since a copy would lose the new id.
    auto& profile = RootBase::GP().Player;
    // The check keeps an id from entering the list twice when a product arrives again. The item is
    // selected in either case.
    if (!IsOwned()) (Type == EType::Token ? profile.OwnedTokenIds : profile.OwnedDiceIds).push_back(Id);
    Select();
}

std::span<const CatalogueItem> ItemCatalogue::All() {
    // Tokens come first and dice after them, in the table's order.
    return Items;
}

const CatalogueItem& ItemCatalogue::Get(CatalogueItem::EType type, int id) {
    for (const CatalogueItem& item : Items)
        if (item.Type == type && item.Id == id) return item;
    // An unknown id is an error here, unlike in FindByProduct, so the caller must pass a type and
    // id that are in the table.
    throw std::out_of_range("There is no item with the id " + std::to_string(id));
}

const CatalogueItem* ItemCatalogue::FindByProduct(std::string_view productId) {
    // Expects the complete product id, not the suffix. Rows without a product are passed over, so
    // the token and die that are free from the start are never the result of a purchase.
    for (const CatalogueItem& item : Items)
        if (!item.ProductSuffix.empty() && item.IdentificationProduct() == productId) return &item;
    return nullptr;
}

} // namespace vc
