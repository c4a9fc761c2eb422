#pragma once

#include "engine/Component.h"

namespace vc {

/// Sells the bundle that is on offer from the board's offer dialog, and gives its `Behaviour` the `bundle` and the
/// `price` to show.
class OfferPurchase : public Component {
public:
    /// When the dialog first opens.
    void Awake() override;
};

} // namespace vc
