#pragma once

#include "core/MenuView.h"

namespace vc {

/// The choice between a game on this device and one online.
class NewGameWindowView : public MenuView {
public:
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;
};

} // namespace vc
