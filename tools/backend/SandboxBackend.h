#pragma once

// Stands in for every web service of the game, over real TLS on the loopback interface. It keeps two files in its
// folder: the certificate authority that a client must trust, and the ledger.

#include "backend/SandboxRoutes.h"

#include <mutex>
#include <optional>

namespace vc::backend {

class SandboxBackend {
public:
    enum class ECertificate { Valid, Expired, ForAnotherHost, FromAnotherAuthority };

    struct Options {
        std::string Folder;
        /// 0 takes a free one.
        int Port = 0;
        SandboxRoutes::Options Routes;
        ECertificate Certificate = ECertificate::Valid;
    };

    struct Setting {
        std::string Section;
        std::string Key;
        std::string Value;
    };

    /// Sees each request first, on the server's thread, and may answer in place of the routes.
    using Interceptor = std::function<std::optional<Answer>(const Request&, SandboxRoutes&)>;

    explicit SandboxBackend(const Options& options);

    /// What points a game at this backend.
    std::vector<Setting> ClientSettings() const;

    void Intercept(Interceptor interceptor);

    /// Runs `action` on the routes while no request is being handled.
    template <class Action> auto With(Action action) {
        const std::scoped_lock lock(_mutex);
        return action(_routes);
    }

private:
    Answer Handle(const Request& request);

    Options _options;
    std::mutex _mutex;
    SandboxRoutes _routes;
    Interceptor _interceptor;
    std::optional<HttpsServer> _server;
};

} // namespace vc::backend
