/*
 * Posts one feedback item as JSON, and supplies the name and picture of what the feedback is
 * about, reading the Feedback settings afresh at each call. The outcome of a post goes to the
 * caller through the `Pending` and also stays in `_hasNetworkError`.
 */
#include "platform/feedback/FeedbackClient.h"

#include "engine/Application.h"
#include "engine/http/WebRequestExtension.h"
#include "engine/storage/BuildSettings.h"

#include <QByteArray>
#include <nlohmann/json.hpp>

namespace vc {
namespace {

const std::string& Setting(std::string_view key) {
    return App().Settings().Get("Feedback", key);
}

} // namespace

Pending<bool> FeedbackClient::Post(const Item& item) {
    nlohmann::ordered_json body{{"target", Setting("TargetId")}, {"positive", item.IsPositive}, {"text", item.Text}};
    // JSON text cannot hold the raw bytes of a PNG, so they go as Base64. Without a screenshot the
    // key is left out.
    if (!item.ScreenshotPng.empty())
        body["screenshot"] = QByteArray::fromStdString(item.ScreenshotPng).toBase64().toStdString();

    // Cleared first, so an earlier failure does not show while this post is under way.
    _hasNetworkError = false;
    const auto request = WebRequestExtension::AddPostRequestData({.Url = Setting("Url")}, body.dump());
    return App().Service<HttpClient>().Send(request).Then([this](const HttpResponse& response) {
        // A page that is not JSON comes from something in between, such as a network's own login.
        _hasNetworkError = !response.Succeeded() || !(response.Body.empty() || nlohmann::json::accept(response.Body));
        return !_hasNetworkError;
    });
}

std::string FeedbackClient::TargetName() const {
    return Setting("TargetName");
}

Pending<std::optional<Picture>> FeedbackClient::LoadTargetImage() const {
    return App().Service<HttpClient>().Send({.Url = Setting("TargetImageUrl")}).Then([](const HttpResponse& response) {
        return response.Succeeded() ? Picture::Decode(response.Body) : std::nullopt;
    });
}

} // namespace vc
