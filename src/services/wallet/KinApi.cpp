/*
 * Talks to the wallet backend in JSON over HTTPS. Login obtains an access token, which Authorized
 * adds to the other requests, and Verify asks whether that token still holds. Each answer passes
 * through Send, which flags bodies that are not JSON, and through ToAnswer, which hides the token
 * and password before the text can be logged. Gaining or losing the authorization is announced on
 * the bus, where GameKinManager sets up or drops the wallet.
 */
#include "services/wallet/KinApi.h"

#include "core/bus/Messenger.h"
#include "core/utils/DebugLog.h"
#include "engine/Utf8.h"
#include "engine/http/WebRequestExtension.h"
#include "engine/storage/BuildSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vc {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto Hidden = "[hidden]";

const std::string& WalletSetting(std::string_view key) {
    return App().Settings().Get("Wallet", key);
}

HttpRequest To(const char* path) {
    const auto& host = WalletSetting("Host");
    // Without a configured host the address stays empty instead of becoming a malformed one with
    // only a port.
    return {.Url = host.empty() ? "" : fmt::format("https://{}:{}{}", host, WalletSetting("Port"), path)};
}

HttpRequest LoginRequest() {
    const Json body{{"username", WalletSetting("Username")}, {"password", WalletSetting("Password")}};
    return WebRequestExtension::AddPostRequestData(To("/auth"), body.dump());
}

Pending<HttpResponse> Send(const HttpRequest& request) {
    return App().Service<HttpClient>().Send(request).Then([](HttpResponse response) {
        // An error page sent with a success code thus carries an error text and is not taken for a
        // proper answer.
        if (response.Succeeded() && !Json::accept(response.Body)) response.Error = "The answer is not JSON.";
        return response;
    });
}

/// Empty unless the answer is an object with such a text.
std::string Member(const HttpResponse& response, const char* name) {
    // Not the ordered kind, which copies its members, and with them any depth of nesting, as it grows.
    const auto answer = nlohmann::json::parse(response.Body, nullptr, false);
    // Parsing without exceptions gives a discarded value for bad input, and find on anything but
    // an object gives end(), so both cases lead to the empty text.
    const auto member = answer.find(name);
    return member != answer.end() && member->is_string() ? member->get<std::string>() : "";
}

/// A backend may echo what it was sent, as it is or escaped as JSON.
std::string Conceal(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    // Covers secrets that change when escaped: a"b appears inside JSON as a\"b, which a search for
    // the plain form would miss. The outer quotes that dump adds are cut off, as the secret may be
    // only part of a longer text.
    const auto quoted = Json(secret).dump();
    return Utf8::Replace(Utf8::Replace(text, quoted.substr(1, quoted.size() - 2), Hidden), secret, Hidden);
}

KinApi::Answer ToAnswer(const HttpResponse& response, const std::string& token) {
    // Error and body are joined first, so the secrets are hidden in both.
    const auto data = Conceal(Conceal(response.Error + response.Body, token), WalletSetting("Password"));
    return {response.Succeeded(), response.Code, data, response.MayHaveArrived};
}

} // namespace

std::string KinApi::Answer::ToString() const {
    return fmt::format("code ={0}; data ={1}", Code, Data);
}

Routine KinApi::Login() {
    const HttpRequest request = LoginRequest();
    HttpResponse response = co_await Send(request);
    // Stored before the success message below, because its handler may go on to create an account,
    // a request that carries this token.
    if (response.Succeeded()) _accessToken = Member(response, "access_token");
    // An answer that could not be read may hold a token anywhere, so none of this route's is logged.
    response.Body = Hidden;
    DebugLog::Log((response.Succeeded() ? "Login succeed; " : "Login failed; ") + ToAnswer(response, "").ToString());
    if (!response.Succeeded()) co_return LoseAuthorization();
    _isAuthorized = true;
    Messenger::Notify(EMessage::KinServerLoginSucceed);
}

Routine KinApi::Verify() {
    const HttpRequest request = WebRequestExtension::AddGetRequestData(Authorized("/auth/verify"));
    const HttpResponse response = co_await Send(request);
    const Answer answer = ToAnswer(response, _accessToken);
    DebugLog::Log((answer.Succeeded ? "Verify succeed; " : "Verify failed; ") + answer.ToString());
    // The answer must hold the text "true"; Member gives an empty text for a JSON boolean, which
    // counts as invalid. A request that fails for any reason ends the authorization as well.
    if (!answer.Succeeded || Member(response, "valid") != "true") LoseAuthorization();
}

Pending<KinApi::Answer> KinApi::CreateAccount(const std::string& address) {
    // The balance is sent as text, like the amount in GetPay.
    return Post("/create", Json{{"destination", address}, {"starting_balance", "0"}, {"memo", ""}}.dump());
}

Pending<KinApi::Answer> KinApi::GetPay(const std::string& address, const std::string& amount) {
    return Post("/pay", Json{{"destination", address}, {"amount", amount}, {"memo", ""}}.dump());
}

HttpRequest KinApi::Authorized(const char* path) const {
    auto request = To(path);
    request.Headers.emplace_back("Authorization", "Bearer " + _accessToken);
    return request;
}

Pending<KinApi::Answer> KinApi::Post(const char* path, const std::string& json) {
    return Send(WebRequestExtension::AddPostRequestData(Authorized(path), json))
        .Then([token = _accessToken](const HttpResponse& response) { return ToAnswer(response, token); });
}

void KinApi::LoseAuthorization() {
    // Cleared before the message, so handlers that ask IsAuthorized already see the loss.
    _isAuthorized = false;
    Messenger::Notify(EMessage::KinServerLoginFailed);
}

} // namespace vc
