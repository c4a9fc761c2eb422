/*
 * Answers HTTPS requests through the routes and keeps the ledger on disk. The constructor loads a
 * saved ledger, starts the server and then publishes the authority's certificate. From then on the
 * server's thread runs `Handle`, which asks the interceptor first and the routes second. One mutex
 * guards both, so requests are answered one at a time.
 */
#include "backend/SandboxBackend.h"

#include <filesystem>
#include <fstream>

namespace vc::backend {
namespace {

constexpr auto Host = "localhost";
constexpr auto AuthorityFile = "/authority.pem";
constexpr auto LedgerFile = "/ledger.json";
constexpr int ValidDays = 30;

// The rename puts the finished draft in place in one step, so a failed write leaves the old file
// as it was.
void Replace(const std::string& path, const std::string& content) {
    const auto draft = path + ".new";
    if (!(std::ofstream(draft) << content << std::flush)) throw std::runtime_error("Cannot write " + draft);
    std::filesystem::rename(draft, path);
}

ServerIdentity MakeIdentity(const CertificateAuthority& authority, SandboxBackend::ECertificate kind) {
    using enum SandboxBackend::ECertificate;
    // This authority is dropped at once and its certificate is never published, so a client that
    // trusts the published one finds no chain to it.
    if (kind == FromAnotherAuthority) return CertificateAuthority().Issue(Host, ValidDays);
    return authority.Issue(kind == ForAnotherHost ? "elsewhere.invalid" : Host, kind == Expired ? -1 : ValidDays);
}

} // namespace

SandboxBackend::SandboxBackend(const Options& options) : _options(options), _routes(options.Routes) {
    std::filesystem::create_directories(options.Folder);
    if (std::ifstream stored(options.Folder + LedgerFile); stored)
        nlohmann::json::parse(stored).get_to(_routes.Books());

    // The port comes first: a second backend that finds it taken must not replace the first one's authority.
    const CertificateAuthority authority;
    // The handler keeps `this`, which holds because the mutex member makes the object immovable.
    // `_server` is declared last and so destroyed before the members that the handler uses.
    _server.emplace(options.Port, MakeIdentity(authority, options.Certificate),
                    [this](const Request& request) { return Handle(request); });
    Replace(options.Folder + AuthorityFile, authority.Certificate());
}

std::vector<SandboxBackend::Setting> SandboxBackend::ClientSettings() const {
    // Asked of the server, as the port in the options may be 0.
    const auto port = std::to_string(_server->Port());
    const auto site = "https://" + std::string(Host) + ":" + port;
    return {
        {"Web", "ExtraAuthority", std::filesystem::absolute(_options.Folder + AuthorityFile)},
        {"Links", "VellocartaSiteAddress", site},
        {"Wallet", "Host", Host},
        {"Wallet", "Port", port},
        {"Wallet", "Username", _options.Routes.Username},
        {"Wallet", "Password", _options.Routes.Password},
        {"Wallet", "LedgerUrl", site + "/ledger"},
        {"Push", "SendUrl", site + "/push"},
        {"Push", "ServerKey", _options.Routes.PushKey},
        {"Feedback", "Url", site + "/feedback"},
    };
}

void SandboxBackend::Intercept(Interceptor interceptor) {
    const std::scoped_lock lock(_mutex);
    _interceptor = std::move(interceptor);
}

Answer SandboxBackend::Handle(const Request& request) {
    const std::scoped_lock lock(_mutex);
    auto answer = _interceptor ? _interceptor(request, _routes) : std::nullopt;
    if (!answer) answer = _routes.Handle(request);
    // Saved whoever answered, since an interceptor can change the books too. Changes made through
    // `With` reach the file with the next such request.
    if (request.Method != "GET") Replace(_options.Folder + LedgerFile, nlohmann::json(_routes.Books()).dump(2));
    return *answer;
}

} // namespace vc::backend
