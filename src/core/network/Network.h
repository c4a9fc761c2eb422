#pragma once

// An application's one connection to the room service, which outlives the scenes. Between frames it applies what has
// happened in the room, step by step, for as long as no component holds the calls back.

#include "core/network/RemoteCalls.h"
#include "core/network/Streams.h"

namespace vc {

class Network final : RoomListener {
public:
    static Network& Instance();
    Network();

    Subscription HoldWhile(std::function<bool()> busy);
    bool IsHeld();

    RoomClient client;
    RemoteCalls calls{client};
    Streams streams{client};

private:
    void OnObjectCreated(const NetworkObject&) override { _objectAwaitsStart = true; }
    void Dispatch();

    Event<bool&> _holds;
    bool _objectAwaitsStart = false;
    Subscription _frames, _reports, _scenes;
};

} // namespace vc
