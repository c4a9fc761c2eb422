#pragma once

#include "core/BaseBehaviour.h"
#include "platform/rooms/ChatClient.h"

namespace vc {

/// The lobby chat's link to the chat service. It lives as long as the menu; the lobby manager connects it.
class ChatController : public BaseBehaviour {
public:
    /// Null outside the menu.
    static ChatController* Instance();

    void Awake() override;
    void Update() override { _chat.Poll(App().Time().UnscaledDelta()); }
    void OnDestroy() override;
    void OnApplicationQuit() override { _chat.Disconnect(); }
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    void Connect();
    bool Connected() const { return _connected; }

private:
    ChatClient _chat;
    bool _connected = false;
    Subscription _onConnection, _onLine;
};

} // namespace vc
