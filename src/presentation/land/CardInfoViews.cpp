/*
 * Fills a property's card and highlights the rent row in force. The base class does the filling,
 * while each kind supplies its row names, its rents in the same order and the index of the current
 * row.
 */
#include "presentation/land/CardInfoViews.h"

#include "core/utils/Utils.h"
#include "rules/board/RealEstateLand.h"

namespace vc {

void CardInfoView::SetInfo(const PropertyLand& land) {
    GameObject().SetActive(true);
    SetPrice("TXT_PriceValue", land.LandCost());
    SetPrice("TXT_MortgageValue", land.MortgageCost());
    SetPrice("TXT_UnMortgageValue", land.UnMortgageCost());

    const std::vector<const char*> rows = RentRows();
    const std::vector<int> rents = SetOwnValues(land);
    // Without an owner no rent applies, and -1 matches no row.
    const int currentRow = land.IsOwned() ? CurrentRow(land) : -1;
    for (int row = 0; row < std::ssize(rows); ++row) {
        // Utility cards return no rents, so their rows keep their own text and are only
        // highlighted or not.
        if (row < std::ssize(rents)) SetPrice(rows[row], rents[row]);
        Part(rows[row]).Set("highlighted", row == currentRow);
    }
}

void CardInfoView::SetPrice(std::string_view text, int money) const {
    Part(text).SetText(Utils::GetFormatedPrice(money));
}

Text CardInfoView::Part(std::string_view name) const {
    const auto found = _parts.find(name);
    return found != _parts.end() ? found->second : _parts.emplace(name, Find<Text>(name)).first->second;
}

std::vector<const char*> RealEstateCardView::RentRows() const {
    return {"TXT_RentInitial", "TXT_RentWithColorSet", "TXT_Upgrade1", "TXT_Upgrade2",
            "TXT_Upgrade3",    "TXT_Upgrade4",         "TXT_Upgrade5"};
}

std::vector<int> RealEstateCardView::SetOwnValues(const PropertyLand& land) const {
    // Needs a street, or AsRealEstate gives nothing to dereference; the caller picks the view by
    // property type.
    const auto& street = *land.AsRealEstate();
    SetPrice("TXT_UpgradeCostValue", street.UpgradeCost());
    std::vector<int> rents{street.BaseRent(), street.ColorSetRent()};
    for (int level = 1; level <= Constants::LandMaxUpgradeLevel; ++level) rents.push_back(street.UpgradeRent(level));
    return rents;
}

int RealEstateCardView::CurrentRow(const PropertyLand& land) const {
    const auto& street = *land.AsRealEstate();
    // Rows 0 and 1 are the rents without upgrades, so level 1 is row 2 and level 5 is row 6.
    if (street.HasUpgrades()) return street.Level() + 1;
    return street.IsColorSet() ? 1 : 0;
}

std::vector<const char*> TransportCardView::RentRows() const {
    return {"TXT_RentInitial", "TXT_2TransportsRent", "TXT_3TransportsRent", "TXT_4TransportsRent"};
}

std::vector<int> TransportCardView::SetOwnValues(const PropertyLand& land) const {
    return land.Rents();
}

int TransportCardView::CurrentRow(const PropertyLand& land) const {
    // The count starts at 1 and the rows at 0: three lands give row 2, TXT_3TransportsRent.
    return land.GetRentLandsCount() - 1;
}

int UtilityCardView::CurrentRow(const PropertyLand& land) const {
    // Two utilities in one hand give row 1, TXT_Rent10Times.
    return land.LandsOwnedInGroup() - 1;
}

} // namespace vc
