#pragma once

#include "rules/board/PropertyLand.h"

namespace vc {

/// A transport square, whose rent grows with the number of transports that its owner holds.
class TransportLand final : public PropertyLand {
public:
    explicit TransportLand(const BoardRow& row);

    int GetRent() const override;

private:
    int PenaltyRent() const override { return Constants::CardNearestRailroadRentRatio * GetRent(); }
};

} // namespace vc
