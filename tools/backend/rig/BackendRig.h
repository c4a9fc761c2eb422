#pragma once

#include "backend/SandboxBackend.h"
#include "engine/storage/BuildSettings.h"
#include "harness/GameRig.h"

class QTemporaryDir;

namespace vc::backend {

/// A sandbox backend in a temporary folder, for tests and tools to point their games at.
class BackendRig {
public:
    static constexpr auto Password = "0123456789-pass\"word";
    static constexpr auto PushKey = "push-key";

    explicit BackendRig(SandboxBackend::Options options = {});
    ~BackendRig();

    const std::string& Folder() const { return _folder; }
    /// What a game needs to use this backend.
    const std::shared_ptr<BuildSettings>& Settings() const { return _settings; }

    /// An empty one leaves all requests to the routes again.
    void Intercept(SandboxBackend::Interceptor interceptor);
    /// Those that have arrived for `path`, oldest first.
    std::vector<Request> Requests(std::string_view path);
    void Reward(const std::string& address, int amount);
    int BalanceOf(const std::string& address);

    /// Runs frames and lets real network traffic through until the condition holds. False if it never does.
    static bool Await(GameRig& game, const std::function<bool()>& condition);

private:
    std::unique_ptr<QTemporaryDir> _directory;
    std::string _folder;
    std::shared_ptr<BuildSettings> _settings = std::make_shared<BuildSettings>();
    std::vector<Request> _requests;
    std::optional<SandboxBackend> _backend;
};

} // namespace vc::backend
