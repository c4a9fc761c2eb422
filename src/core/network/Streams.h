#pragma once

// Sends the streams that this client owns when they have changed, and hands out those that arrive.

#include "core/network/Stream.h"
#include "platform/rooms/RoomClient.h"

namespace vc {

class BoardPunBehaviour;

struct ObservedValues {
    const BoardPunBehaviour& host;
    std::string name;
    std::function<void(Stream&)> sync;
    NetValues lastSent;
};

class Streams final : RoomListener {
public:
    explicit Streams(RoomClient& client);

    /// It is served for as long as its host keeps it.
    void Add(const std::shared_ptr<ObservedValues>& observed);
    void Update(float seconds);
    void SendChanged();

private:
    void OnMemberJoined(const RoomMember&) override { SendAllAgain(); }
    void OnMasterChanged() override { SendAllAgain(); }
    void SendAllAgain();
    void Write(ObservedValues& observed);
    void Read(const wire::Stream& stream);

    RoomClient& _client;
    std::vector<std::weak_ptr<ObservedValues>> _observed;
    float _untilSend = 0;
    Subscription _reports, _arrivals;
};

} // namespace vc
