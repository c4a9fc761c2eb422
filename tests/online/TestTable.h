#pragma once

#include "core/network/Network.h"
#include "core/roots/LevelManager.h"
#include "harness/Lobby.h"
#include "harness/OnlineTable.h"
#include "players/PlayersManager.h"
#include "rules/turn/TurnManager.h"
#include "sim/GameState.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vc {

/// A table that fails the test if one of its games has logged an error. In a game that it starts, device number n
/// has the player with the id n, and device 0 is master.
class TestTable : public OnlineTable, public BoardShortcuts {
public:
    explicit TestTable(int devices = 0) {
        for (int device = 0; device < devices; ++device) Add("Player" + std::to_string(device), device + 1);
    }
    ~TestTable() {
        for (int device = 0; device < Size(); ++device) EXPECT_THAT(Rig(device).Errors(), testing::IsEmpty());
    }

    GameRig& Rig(int device) { return *(*this)[device].rig; }
    RoomClient& Net(int device) { return Rig(device).Game().State<Network>().client; }

    void OnAll(const std::function<void()>& action) {
        for (int device = 0; device < Size(); ++device)
            if (Net(device).IsInRoom()) On(device, action);
    }

    void ExpectAgreement() {
        std::optional<nlohmann::ordered_json> first;
        OnAll([&] {
            if (!first) first = GameState::Complete();
            EXPECT_EQ(GameState::Difference(*first, GameState::Complete()), "");
            EXPECT_THAT(GameState::BrokenInvariants(), testing::IsEmpty());
        });
    }
};

} // namespace vc
