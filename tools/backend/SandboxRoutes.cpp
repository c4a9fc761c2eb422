/*
 * Turns a request into an answer. `Handle` wraps `Route`, which finds a member function in a
 * table, and that function reads the JSON body and works on the ledger or the set of tokens. Bad
 * input travels as an exception and becomes 400 or 409 in `Handle`, while a wrong credential or an
 * unknown path is answered directly with 401 or 404. Nothing here locks, so the caller must let in
 * one request at a time.
 */
#include "backend/SandboxRoutes.h"

#include "engine/crypto/Crypto.h"

#include <fmt/format.h>

#include <charconv>

namespace vc::backend {
namespace {

using nlohmann::json;

constexpr std::size_t TokenBytes = 24;

// A format string for `VersionFile`: the first `{}` takes the app version, the second the
// multiplayer version. Any other brace in the text would have to be doubled.
constexpr auto VersionDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
  <android>
    <version>{}</version>
    <description-en>A trial announcement from the sandbox backend.
There is nothing to install.</description-en>
    <description-ru>Пробное объявление от тестового сервера.
Устанавливать ничего не нужно.</description-ru>
    <description-uk>Пробне оголошення від тестового сервера.
Встановлювати нічого не потрібно.</description-uk>
  </android>
  <multiplayer>
    <version>{}</version>
  </multiplayer>
</data>
)";

Answer Member(const char* name, const json& value, int status = 200) {
    // By default `dump` throws on invalid UTF-8. `replace` writes a substitute character instead,
    // which matters most for a failure built inside a catch block of `Handle`, where a new
    // exception would escape.
    return {status, json{{name, value}}.dump(-1, ' ', false, json::error_handler_t::replace)};
}

Answer Failure(int status, const std::string& reason) {
    return Member("error", reason, status);
}

// Amounts arrive as JSON strings. `from_chars` stops at the first character that does not fit, so
// without the check of `end`, "12x" would read as 12. Empty text, "+5" and numbers too large for
// an int are refused as well, while "-5" passes and is left to the ledger.
int ReadAmount(const std::string& text) {
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc() || end != text.data() + text.size()) throw SandboxLedger::Refusal("bad amount");
    return amount;
}

} // namespace

Answer SandboxRoutes::Handle(const Request& request) {
    try {
        return Route(request);
    } catch (const json::exception&) {
        // Covers missing fields and wrong types as well, since `at` and the conversions throw the
        // same family of exceptions.
        return Failure(400, "malformed body");
    } catch (const SandboxLedger::Refusal& refusal) {
        return Failure(409, refusal.what());
    }
}

Answer SandboxRoutes::Route(const Request& request) {
    struct Entry {
        std::string_view method;
        /// One that ends in a slash takes an argument after it.
        std::string_view path;
        Answer (SandboxRoutes::*answer)(const Request&);
    };
    static constexpr Entry Table[] = {
        {"POST", "/auth", &SandboxRoutes::LogIn},
        {"GET", "/auth/verify", &SandboxRoutes::Verify},
        {"POST", "/create", &SandboxRoutes::Create},
        {"POST", "/pay", &SandboxRoutes::Pay},
        {"GET", "/ledger/fee", &SandboxRoutes::Fee},
        {"GET", "/ledger/accounts/", &SandboxRoutes::ReadAccount},
        {"POST", "/ledger/transfers", &SandboxRoutes::Submit},
        {"GET", "/Data/lastVersion.xml", &SandboxRoutes::VersionFile},
        {"POST", "/push", &SandboxRoutes::Push},
        {"POST", "/feedback", &SandboxRoutes::Feedback},
    };
    for (const auto& [method, path, answer] : Table) {
        // `/ledger/accounts/` matches whatever begins with it, the other paths only in full, so
        // `/auth` does not catch `/auth/verify`. A known path with the wrong method runs on to the
        // 404.
        const bool matches = path.ends_with('/') ? request.Path.starts_with(path) : request.Path == path;
        if (matches && request.Method == method) return (this->*answer)(request);
    }
    return Failure(404, "no such route");
}

Answer SandboxRoutes::LogIn(const Request& request) {
    const auto body = json::parse(request.Body);
    // A value of another type compares unequal and gives 401, but a missing field makes `at` throw
    // and gives 400.
    if (body.at("username") != _options.Username || body.at("password") != _options.Password)
        return Failure(401, "wrong user name or password");
    const auto token = Crypto::ToHex(Crypto::RandomBytes(TokenBytes));
    // Kept with its prefix, so that `HasToken` can look up the authorization header exactly as it
    // came.
    _tokens.insert("Bearer " + token);
    return Member("access_token", token);
}

Answer SandboxRoutes::Verify(const Request& request) {
    // The verdict is a string, not a JSON boolean, and an unknown token still gets status 200.
    return Member("valid", HasToken(request) ? "true" : "false");
}

Answer SandboxRoutes::Create(const Request& request) {
    // Checked before the body is parsed, so a caller without a token gets 401 even for a malformed
    // body.
    if (!HasToken(request)) return Failure(401, "unknown token");
    const auto body = json::parse(request.Body);
    return Member("tx_id", _ledger.CreateAccount(body.at("destination"), ReadAmount(body.at("starting_balance"))));
}

Answer SandboxRoutes::Pay(const Request& request) {
    if (!HasToken(request)) return Failure(401, "unknown token");
    const auto body = json::parse(request.Body);
    return Member("tx_id", _ledger.Reward(body.at("destination"), ReadAmount(body.at("amount"))));
}

Answer SandboxRoutes::Fee(const Request&) {
    return Member("minimum_fee", SandboxLedger::MinimumFee);
}

Answer SandboxRoutes::ReadAccount(const Request& request) {
    // Takes what follows the last slash: `/ledger/accounts/a/b` looks up `b`.
    const auto* account = _ledger.Find(request.Path.substr(request.Path.rfind('/') + 1));
    return account ? Answer{.Body = json(*account).dump()} : Failure(404, "no such account");
}

Answer SandboxRoutes::Submit(const Request& request) {
    // Asks for no token: the transfer carries a signature, which the ledger checks.
    return Member("tx_id", _ledger.Submit(json::parse(request.Body).get<Ledger::Transfer>()));
}

Answer SandboxRoutes::VersionFile(const Request&) {
    return {200, fmt::format(VersionDocument, _options.AppVersion, _options.MultiplayerVersion), "application/xml"};
}

Answer SandboxRoutes::Push(const Request& request) {
    if (request.Header("authorization") != "key=" + _options.PushKey) return Failure(401, "wrong key");
    return Member("accepted", json::parse(request.Body).at("to"));
}

Answer SandboxRoutes::Feedback(const Request& request) {
    return Member("accepted", json::parse(request.Body).at("text"));
}

bool SandboxRoutes::HasToken(const Request& request) const {
    return _tokens.contains(request.Header("authorization"));
}

} // namespace vc::backend
