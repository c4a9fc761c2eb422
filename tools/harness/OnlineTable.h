#pragma once

#include "harness/GameRig.h"
#include "simnet/SimulatedNetwork.h"

namespace vc {

/// Several games and one simulated service, stepped together, for tests and the tour. Devices are numbered as they
/// are added.
class OnlineTable {
public:
    struct Device {
        std::shared_ptr<SimulatedLine> line;
        GameRig* rig = nullptr;
        std::unique_ptr<GameRig> owned;
        /// Runs no frames.
        bool frozen = false;
    };

    /// Makes the game of a player with this name, and opens its lobby. The game may come from elsewhere, by `start`.
    GameRig& Add(const std::string& playerName, std::uint64_t seed = 1,
                 const std::function<GameRig&(GameRig::Options)>& start = {});
    /// The first device hosts a private room for all, and the others join it one after the other.
    void StartGame();

    Device& operator[](int device) { return _devices.at(device); }
    int Size() const { return static_cast<int>(_devices.size()); }
    /// Calls `action` with that device's application as the current one.
    decltype(auto) On(int device, const auto& action) {
        const Application::Scope scope((*this)[device].rig->Game());
        return action();
    }
    /// The device of the current player.
    int Mover();
    bool HasStarted(int device);

    void Frame();
    void RunFor(float seconds);
    /// An error if the condition, judged on that device, still fails after `limit` seconds.
    void RunUntil(int device, const std::function<bool()>& condition, float limit = 60);
    /// Waits for the control to become usable.
    void Press(int device, std::string_view path);

private:
    SimulatedNetwork _network;
    std::vector<Device> _devices;
};

} // namespace vc
