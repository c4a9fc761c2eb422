/*
 * Runs a backend in a temporary folder, copies its client settings into those a game is given, and
 * records the requests that arrive. The record is written on the server's thread, so the other
 * methods reach it and the ledger through the backend's `With`.
 */
#include "backend/rig/BackendRig.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

namespace vc::backend {
namespace {

/// Only a broken game gets this far.
constexpr int GiveUpMilliseconds = 60'000;

} // namespace

BackendRig::BackendRig(SandboxBackend::Options options)
    : _directory(std::make_unique<QTemporaryDir>()), _folder(_directory->path().toStdString()) {
    options.Folder = _folder;
    options.Routes.Username = _settings->Get("Wallet", "Username");
    options.Routes.Password = Password;
    options.Routes.PushKey = PushKey;
    _backend.emplace(options);
    for (const auto& [section, key, value] : _backend->ClientSettings()) _settings->Set(section, key, value);
    // Even without an interceptor this installs the wrapper that records requests.
    Intercept({});
}

// Defined here because `QTemporaryDir` is incomplete in the header.
BackendRig::~BackendRig() = default;

void BackendRig::Intercept(SandboxBackend::Interceptor interceptor) {
    // Called with the backend's lock held, so an interceptor must not call `Requests`, `Reward` or
    // `BalanceOf`, which take it too.
    _backend->Intercept([this, interceptor = std::move(interceptor)](const Request& request, SandboxRoutes& routes) {
        _requests.push_back(request);
        return interceptor ? interceptor(request, routes) : std::nullopt;
    });
}

std::vector<Request> BackendRig::Requests(std::string_view path) {
    auto requests = _backend->With([this](SandboxRoutes&) { return _requests; });
    std::erase_if(requests, [&](const Request& request) { return request.Path != path; });
    return requests;
}

void BackendRig::Reward(const std::string& address, int amount) {
    _backend->With([&](SandboxRoutes& routes) { routes.Books().Reward(address, amount); });
}

int BackendRig::BalanceOf(const std::string& address) {
    return _backend->With([&](SandboxRoutes& routes) {
        const auto* account = routes.Books().Find(address);
        // An unknown account reads as 0, just like an empty one.
        return account ? account->balance : 0;
    });
}

bool BackendRig::Await(GameRig& game, const std::function<bool()>& condition) {
    const Application::Scope scope(game.Game());
    // The condition is tested first, so one that already holds costs no frame.
    for (const QDeadlineTimer deadline(GiveUpMilliseconds); !condition(); QThread::msleep(1)) {
        if (deadline.hasExpired()) return false;
        GameRig::ProcessEvents();
        game.Frame();
    }
    return true;
}

} // namespace vc::backend
