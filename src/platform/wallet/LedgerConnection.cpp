#include "platform/wallet/LedgerConnection.h"

#include "engine/Application.h"
#include "engine/http/WebRequestExtension.h"
#include "engine/storage/BuildSettings.h"

namespace vc::LedgerConnection {
namespace {

constexpr int NotFound = 404;
constexpr int Conflict = 409;

HttpRequest To(const std::string& path) {
    return {.Url = App().Settings().Get("Wallet", "LedgerUrl") + path};
}

/// The value is the answer's member of that name, or without a name the whole answer. An error never quotes the
/// answer: it is logged, and the ledger may share its host with the backend and its secrets.
template <class T> Pending<WalletResult<T>> Ask(const HttpRequest& request, int refusal, const char* member = nullptr) {
    return App().Service<HttpClient>().Send(request).Then([=](const HttpResponse& response) -> WalletResult<T> {
        if (!response.Succeeded()) return {{}, response.Error, response.Code == refusal};
        try {
            const auto answer = nlohmann::json::parse(response.Body);
            return {(member ? answer.at(member) : answer).get<T>()};
        } catch (const nlohmann::json::exception&) {
            return {.Error = "The ledger's answer cannot be read."};
        }
    });
}

} // namespace

Pending<WalletResult<int>> MinimumFee() {
    return Ask<int>(To("/fee"), Conflict, "minimum_fee");
}

Pending<WalletResult<Ledger::Account>> ReadAccount(const std::string& address) {
    return Ask<Ledger::Account>(To("/accounts/" + address), NotFound);
}

Pending<WalletResult<std::string>> Submit(const Ledger::Transfer& transfer) {
    const auto body = nlohmann::json(transfer).dump();
    return Ask<std::string>(WebRequestExtension::AddPostRequestData(To("/transfers"), body), Conflict, "tx_id");
}

} // namespace vc::LedgerConnection
