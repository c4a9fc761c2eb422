/*
 * Holds the store products in one compile-time table and looks them up by full id. The table
 * stores only suffixes, and Id() builds the full id for each comparison. All() and Find() both
 * hand out views into this static table, so their results stay valid for the whole run.
 */
#include "services/store/Products.h"

namespace vc::Products {
namespace {

using enum EFamily;

// Fields left out take the defaults of Product, so {"1token"} is an Item with 0 keys. A bundle's
// last two fields must repeat suffixes listed above, because granting it announces those two ids
// without looking them up.
constexpr Product Catalogue[] = {
    {"10keys", KeyPack, 10},
    {"20keys", KeyPack, 20},
    {"50keys", KeyPack, 50},
    {"100keys", KeyPack, 100},

    {"1token"},
    {"token_aircraft"},
    {"token_car"},
    {"token_dog"},
    {"token_duck"},
    {"token_elephant"},
    {"token_fox"},
    {"token_maskhappeness"},
    {"token_masksadnes"},
    {"token_piggybank"},
    {"token_rabbit"},
    {"token_sneaker"},
    {"token_sworinstone"},
    {"token_yacht"},

    {"dice_bitcoin"},
    {"dice_brilliant"},
    {"dice_bronze"},
    {"dice_gold"},
    {"dice_platinum"},
    {"dice_silver"},
    {"dice_wood"},
    {"dice_numbers"},
    {"dice_numbers_black"},
    {"dice_numbers_blue"},
    {"dice_numbers_green"},
    {"dice_numbers_red"},
    {"dice_numbers_yellow"},
    {"dice_numbers_purpure"},
    {"dice_base_black"},
    {"dice_base_blue"},
    {"dice_base_green"},
    {"dice_base_purpure"},
    {"dice_base_red"},
    {"dice_base_yellow"},

    {"firstproduct", Bundle, 0, "token_aircraft", "dice_base_red"},
    {"secondproduct", Bundle, 0, "token_duck", "dice_numbers_yellow"},
    {"thirdproduct", Bundle, 0, "token_dog", "dice_numbers_green"},
    {"fourthproduct", Bundle, 0, "token_fox", "dice_numbers_purpure"},
    {"fifthproduct", Bundle, 0, "token_rabbit", "dice_base_blue"},

    {RemoveAdsSuffix, AdvertFreeMonth},
    {"no_consumable_ads", Retired},
};

} // namespace

std::span<const Product> All() {
    return Catalogue;
}

// Expects the full id: a bare suffix such as "token_car" matches nothing and gives null.
const Product* Find(std::string_view id) {
    for (const auto& product : Catalogue)
        if (Id(product.Suffix) == id) return &product;
    return nullptr;
}

} // namespace vc::Products
