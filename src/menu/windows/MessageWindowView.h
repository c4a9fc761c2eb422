#pragma once

#include "core/MenuView.h"

namespace vc {

/// Puts the text that belongs to a message into the message window, which the windows handler opens.
class MessageWindowView : public MenuView {
public:
    void HandleOnAction(const GameEventArgs& e) override;

private:
    void SetMessage(std::string_view key);
};

} // namespace vc
