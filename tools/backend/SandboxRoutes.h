#pragma once

// What the sandbox backend answers: the four reward routes, the ledger, the version file, and the push and feedback
// endpoints, which accept a message and deliver it nowhere.

#include "backend/HttpsServer.h"
#include "backend/SandboxLedger.h"

#include <set>

namespace vc::backend {

class SandboxRoutes {
public:
    struct Options {
        std::string Username;
        std::string Password;
        std::string PushKey;
        std::string AppVersion = "1.0";
        std::string MultiplayerVersion = "25";
    };

    explicit SandboxRoutes(Options options) : _options(std::move(options)) {}

    Answer Handle(const Request& request);

    SandboxLedger& Books() { return _ledger; }
    void RevokeTokens() { _tokens.clear(); }

private:
    Answer Route(const Request& request);
    Answer LogIn(const Request& request);
    Answer Verify(const Request& request);
    Answer Create(const Request& request);
    Answer Pay(const Request& request);
    Answer Fee(const Request& request);
    Answer ReadAccount(const Request& request);
    Answer Submit(const Request& request);
    Answer VersionFile(const Request& request);
    Answer Push(const Request& request);
    Answer Feedback(const Request& request);
    bool HasToken(const Request& request) const;

    Options _options;
    SandboxLedger _ledger;
    std::set<std::string> _tokens;
};

} // namespace vc::backend
