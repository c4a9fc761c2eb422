#pragma once

// The three kinds of information card: a property's prices and rents, with the rent that applies now marked.

#include "core/BoardView.h"

#include <map>

namespace vc {

class PropertyLand;

class CardInfoView : public BoardView {
public:
    void SetInfo(const PropertyLand& land);
    void Disable() const { GameObject().SetActive(false); }

protected:
    void SetPrice(std::string_view text, int money) const;

private:
    /// Found once: a card is filled each time that it is shown, and its figures and rows stay. A rent row is both.
    Text Part(std::string_view name) const;

    /// The names of the rent rows, from the lowest rent up.
    virtual std::vector<const char*> RentRows() const = 0;
    /// Fills what only this kind has, and returns one rent for each row that shows a sum.
    virtual std::vector<int> SetOwnValues(const PropertyLand& land) const = 0;
    /// The row that applies to an owned property; one outside the rows marks none.
    virtual int CurrentRow(const PropertyLand& land) const = 0;

    mutable std::map<std::string, Text, std::less<>> _parts;
};

class RealEstateCardView : public CardInfoView {
    std::vector<const char*> RentRows() const override;
    std::vector<int> SetOwnValues(const PropertyLand& land) const override;
    int CurrentRow(const PropertyLand& land) const override;
};

class TransportCardView : public CardInfoView {
    std::vector<const char*> RentRows() const override;
    std::vector<int> SetOwnValues(const PropertyLand& land) const override;
    int CurrentRow(const PropertyLand& land) const override;
};

class UtilityCardView : public CardInfoView {
    std::vector<const char*> RentRows() const override { return {"TXT_Rent4Times", "TXT_Rent10Times"}; }
    std::vector<int> SetOwnValues(const PropertyLand&) const override { return {}; }
    int CurrentRow(const PropertyLand& land) const override;
};

} // namespace vc
