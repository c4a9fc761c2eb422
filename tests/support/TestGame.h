#pragma once

#include "core/bus/Messenger.h"
#include "harness/GameRig.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace vc {

/// A rig that fails the test if the game has logged an error that the test did not take.
class TestGame : public GameRig {
public:
    TestGame() : TestGame(Options()) {}
    explicit TestGame(Options options) : GameRig(std::move(options)) {}
    ~TestGame() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }
};

/// Notes the messages that are posted while it lives, each as "Name" or "Name(data, data)".
class MessageRecorder {
public:
    explicit MessageRecorder(std::vector<EMessage> only = {})
        : _subscription(Messenger::OnAction().Subscribe([this, only = std::move(only)](const GameEventArgs& e) {
              if (only.empty() || std::count(only.begin(), only.end(), e.Message)) _posts.push_back(Describe(e));
          })) {}

    std::vector<std::string> Take() { return std::exchange(_posts, {}); }

private:
    static std::string Describe(const GameEventArgs& e) {
        std::string data;
        for (const Payload* slot : {&e.Data0, &e.Data1, &e.Data2})
            if (!slot->IsNull()) data += (data.empty() ? "(" : ", ") + slot->ToString();
        return std::string(NameOf(e.Message)) + (data.empty() ? "" : data + ")");
    }

    std::vector<std::string> _posts;
    Subscription _subscription;
};

} // namespace vc
