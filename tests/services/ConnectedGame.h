/*
 * Joins a TestGame to a sandbox backend and adds waits for things that arrive over the network.
 * The waits go through BackendRig::Await with a condition that is polled until it holds, and are
 * marked nodiscard because a wait that gives up is reported only by its result.
 */
#pragma once

#include "backend/rig/BackendRig.h"
#include "services/wallet/GameKinManager.h"
#include "support/TestGame.h"

namespace vc {

using backend::Answer;
using backend::BackendRig;
using backend::Request;
using backend::SandboxRoutes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The menu, pointed at a sandbox backend.
class ConnectedGame : public TestGame {
public:
    // The backend's settings are passed on here, so tests declare the backend first and adjust it
    // before this call.
    explicit ConnectedGame(BackendRig& backend, std::shared_ptr<Preferences> store = {})
        : TestGame({.preferences = std::move(store), .settings = backend.Settings()}) {}

    static GameKinManager& Wallet() { return *GameKinManager::Instance(); }

    [[nodiscard]] bool Await(const std::function<bool()>& condition) { return BackendRig::Await(*this, condition); }
    [[nodiscard]] bool AwaitLog(std::string_view text) {
        return Await([&] { return HasLogged(text); });
    }
    [[nodiscard]] bool AwaitBalance(int gems) {
        // The account is checked first, so a balance of 0 before the account exists does not count
        // as a match.
        return Await([&] { return Wallet().IsAccountCreated() && Wallet().Balance() == gems; });
    }
    /// Until the recorder has heard something, which it returns.
    std::vector<std::string> AwaitPosts(MessageRecorder& recorder) {
        std::vector<std::string> posts;
        // The condition stores what it takes, so the first batch that is not empty is returned and
        // later messages need another call. If the wait gives up, the test fails and the result is
        // empty.
        EXPECT_TRUE(Await([&] { return !(posts = recorder.Take()).empty(); }));
        return posts;
    }
};

} // namespace vc
