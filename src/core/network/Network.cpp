/*
 * Drives the room connection before each frame: it polls the client, applies waiting steps until
 * something holds them, then sends queued requests and updates the streams.
 */
#include "core/network/Network.h"

#include "core/roots/LevelManager.h"
#include "core/utils/DebugLog.h"

namespace vc {
namespace {

void FollowRoomTo(const std::string& scene) {
    if (scene != Constants::BoardSceneName) return DebugLog::Warning("Refused to follow the room to " + scene);
    LevelManager::LoadLevelAsync(scene);
}

} // namespace

Network& Network::Instance() {
    return App().State<Network>();
}

Network::Network()
    : _frames(App().BeforeFrame.Subscribe([this] { Dispatch(); })), _reports(client.AddListener(*this)),
      _scenes(client.OnSceneChosen.Subscribe(FollowRoomTo)) {}

Subscription Network::HoldWhile(std::function<bool()> busy) {
    // One busy callback is enough; once held is true, the later ones are not called.
    return _holds.Subscribe([busy = std::move(busy)](bool& held) { held = held || busy(); });
}

bool Network::IsHeld() {
    bool held = _objectAwaitsStart;
    _holds.Raise(held);
    return held;
}

void Network::Dispatch() {
    const float seconds = App().Time().UnscaledDelta();
    App().Guard(nullptr, [&] { client.Poll(seconds); });
    if (!client.IsInRoom()) return;

    // Objects created earlier have had their frame to start. A step that creates another sets the
    // flag again, which ends the loop below until the next frame.
    _objectAwaitsStart = false;
    for (bool more = true; more && !IsHeld();) App().Guard(nullptr, [&] { more = client.ApplyNext(); });
    // Runs even while calls are held, for twins marked outOfOrder.
    client.ApplyOutOfTurn([this](const wire::Call& call) { return calls.MayOvertake(call); });
    if (!IsHeld()) calls.SendWaiting();
    streams.Update(seconds);
}

} // namespace vc
