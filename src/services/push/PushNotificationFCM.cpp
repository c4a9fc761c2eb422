/*
 * Connects push messaging to the game through two independent paths. One checks at start whether
 * the client is available and then subscribes or unsubscribes the topic as the setting says. The
 * other posts an HTTP request to the topic when a room is created. The topic, the address and the
 * key come from the Push section of the build settings.
 */
#include "services/push/PushNotificationFCM.h"

#include "core/profile/MenuSaveData.h"
#include "core/utils/DebugLog.h"
#include "engine/http/WebRequestExtension.h"
#include "engine/storage/BuildSettings.h"
#include "platform/push/PushClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vc {
namespace {

constexpr auto IconName = "icon_android_transparent";

// The arguments are the topic's path and the icon's name, as JSON strings.
constexpr auto Announcement = "{{\r\n"
                              "\"to\": {},\r\n"
                              "\"data\": {{\r\n"
                              "\"ShortDesc\": \"Some short desc\",\r\n"
                              "\"IncidentNo\": \"any number\",\r\n"
                              "\"Description\": \"detail desc\"\r\n"
                              "  }},\r\n"
                              "\"notification\": {{\r\n"
                              "\"title\": \"Vellocarta\",\r\n"
                              "\"text\": \"Multiplayer game just started. Come and join!\",\r\n"
                              "\"icon\":{},\r\n"
                              "\"sound\":\"default\"\r\n"
                              "  }}\r\n"
                              "}}";

const std::string& PushSetting(std::string_view key) {
    return App().Settings().Get("Push", key);
}

HttpRequest AnnouncementRequest() {
    using nlohmann::json;
    // dump supplies the quotes and escapes that the template's placeholders lack, and the doubled
    // braces come out single. A topic called news is written as "/topics/news", quotes included.
    auto request = WebRequestExtension::AddPostRequestData(
        {.Url = PushSetting("SendUrl")},
        fmt::format(Announcement, json("/topics/" + PushSetting("Topic")).dump(), json(IconName).dump()));
    request.Headers.emplace_back("Authorization", "key=" + PushSetting("ServerKey"));
    return request;
}

} // namespace

void PushNotificationFCM::Start() {
    MenuBehaviour::Start();
    StartRoutine(CheckAvailability());
}

void PushNotificationFCM::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::NotificationsStateChanged) SetSubscribed(e.Data0.As<bool>());
    // This does not look at _isAvailable: announcing is a plain web request, so it works even
    // where the push client does not.
    if (e.Message == EMessage::NetworkRoomCreated) StartRoutine(AnnounceRoom());
}

Routine PushNotificationFCM::CheckAvailability() {
    _isAvailable = co_await App().Service<PushClient>().CheckAvailability();
    if (!_isAvailable) DebugLog::Error("Push messaging is not available.");
    // Applies the stored setting once availability is known, which also covers a change that
    // SetSubscribed ignored during the wait, provided it was saved by then.
    SetSubscribed(MenuSaveData::Settings::IsNotificationsEnabled());
}

void PushNotificationFCM::SetSubscribed(bool isSubscribed) const {
    // False until the check has finished, so earlier calls do nothing.
    if (!_isAvailable) return;
    auto& client = App().Service<PushClient>();
    isSubscribed ? client.Subscribe(PushSetting("Topic")) : client.Unsubscribe(PushSetting("Topic"));
}

Routine PushNotificationFCM::AnnounceRoom() {
    // Kept as a local of the coroutine, so the request lives until the response has arrived.
    const HttpRequest request = AnnouncementRequest();
    const HttpResponse response = co_await App().Service<HttpClient>().Send(request);
    // A failure is only logged. The room is not announced again.
    if (!response.Succeeded()) DebugLog::Error("e1 Message =" + response.Error);
}

} // namespace vc
