#pragma once

#include "core/log/ChangeableMessageLog.h"

namespace vc {

/// The lines of the lobby chat.
class LobbyChatLog : public ChangeableMessageLog {
public:
    // The channel's history follows the connection at once, before the panel that it shows has had a first frame.
    void Awake() override { SubscribeToEvents(); }

    void HandleOnAction(const GameEventArgs& e) override {
        if (e.Message == EMessage::NewMessageInLobbyChatAppeared) AddInfo(e.Data0.As<std::string>());
    }
};

} // namespace vc
