#pragma once

#include "core/MenuView.h"

namespace vc {

/// The wallet window: the account's balance and address with its backup and restore, or a notice that the wallet is
/// out of reach.
class KinWindow : public MenuView {
public:
    void OnEnable() override { Refresh(); }
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void Refresh() const;
};

} // namespace vc
