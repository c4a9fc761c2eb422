#pragma once

#include "rules/board/PropertyLand.h"

namespace vc {

/// A utility square, whose rent is a multiple of the dice sum.
class UtilityLand final : public PropertyLand {
public:
    /// What the label of an owned utility shows: the rent for the roll just made, or the factor.
    enum class EPriceState { Number, Ratio };

    explicit UtilityLand(const BoardRow& row);

    int GetRent() const override;
    int RentRatio() const;
    void UpdateRent(EPriceState state);

private:
    int PenaltyRent() const override;
    std::string RentText() const override;

    EPriceState _priceState = EPriceState::Ratio;
};

} // namespace vc
