/*
 * Steps several games and one simulated network in lockstep. `Add` gives each game its own line to
 * the network, and `StartGame` takes them all from the lobby to the board. Conditions are judged
 * through `On`, which makes the device's application the current one.
 */
#include "harness/OnlineTable.h"

#include "core/profile/MenuSaveData.h"
#include "core/roots/LevelManager.h"
#include "harness/Lobby.h"
#include "rules/turn/TurnManager.h"

#include <stdexcept>

namespace vc {

GameRig& OnlineTable::Add(const std::string& playerName, std::uint64_t seed,
                          const std::function<GameRig&(GameRig::Options)>& start) {
    // Braced, as clang 14 cannot yet build an aggregate from parentheses.
    Device& device = _devices.emplace_back(Device{.line = _network.AddLine()});
    // Captures by reference, so `start` must build its rig before it returns and not keep the
    // options for later.
    const GameRig::Options options{.seed = seed, .prepare = [&](Application& application) {
                                       application.Provide<Dialer>(device.line);
                                       MenuSaveData::Settings::SetPlayerName(playerName);
                                   }};
    if (!start) device.owned = std::make_unique<GameRig>(options);
    device.rig = start ? &start(options) : device.owned.get();
    RunFor(0.1f);
    Lobby::Open(*device.rig);
    RunUntil(Size() - 1, [&] { return Lobby::IsReady(*device.rig); });
    return *device.rig;
}

void OnlineTable::StartGame() {
    constexpr std::string_view Room = "Harbour", Password = "sesame";
    Lobby::Host(*_devices.front().rig, Room, Size(), Password);
    for (int guest = 1; guest < Size(); ++guest) {
        // A `Join` that finds no room is tried again after a frame. The first success ends the
        // wait, so the button is pressed once.
        RunUntil(guest, [&] { return Lobby::Join(*_devices[guest].rig, Room, Password); });
        RunUntil(guest, LevelManager::IsBoardScene);
    }
    for (int device = 0; device < Size(); ++device) RunUntil(device, [&] { return HasStarted(device); });
}

bool OnlineTable::HasStarted(int device) {
    // The scene is tested first, so that the turn is not asked for without a board.
    return On(device, [] { return LevelManager::IsBoardScene() && BoardShortcuts::Turn().IsGameStarted(); });
}

int OnlineTable::Mover() {
    for (int device = 0; device < Size(); ++device)
        if (HasStarted(device) && On(device, BoardShortcuts::IsLocalPlayerMove)) return device;
    throw std::runtime_error("It is nobody's turn");
}

void OnlineTable::Frame() {
    // Advances once for all devices, even if some are frozen.
    _network.Advance(GameRig::FrameSeconds);
    for (const Device& device : _devices)
        if (!device.frozen) device.rig->Frame();
}

void OnlineTable::RunFor(float seconds) {
    for (long frames = std::lround(seconds / GameRig::FrameSeconds); frames > 0; --frames) Frame();
}

void OnlineTable::RunUntil(int device, const std::function<bool()>& condition, float limit) {
    for (long frames = std::lround(limit / GameRig::FrameSeconds); !On(device, condition); --frames) {
        if (frames <= 0) throw std::runtime_error("Device " + std::to_string(device) + " waited in vain");
        Frame();
    }
}

void OnlineTable::Press(int device, std::string_view path) {
    GameRig& rig = *(*this)[device].rig;
    RunUntil(device, [&] { return static_cast<bool>(rig.FindUsable(path)); });
    // This runs frames of the one rig alone; the network and the other devices stand still
    // meanwhile.
    rig.Press(path);
}

} // namespace vc
