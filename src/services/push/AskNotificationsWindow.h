#pragma once

#include "core/MenuView.h"

namespace vc {

/// Asks a leaving player whether to allow notifications, unless that is already settled. Either answer ends the
/// program.
class AskNotificationsWindow : public MenuView {
public:
    void Awake() override;
    void OnButtonClick(const Button& button) override;

private:
    void AskOrExit() const;
};

} // namespace vc
