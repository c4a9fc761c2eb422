#pragma once

#include "core/MenuView.h"

namespace vc {

/// The two ways to more keys: an advert, and the market.
class KeysWindowView : public MenuView {
public:
    void OnButtonClick(const Button& button) override;
};

} // namespace vc
