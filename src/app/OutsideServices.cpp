/*
 * Builds the web client and the other outside services, and hands each to the application under
 * the type by which it is asked for, such as `Store` for a `SandboxStore`. The [Web] settings are
 * read and checked first, since the web client takes its options when it is made. A bad setting is
 * logged and does not stop the start.
 */
#include "app/OutsideServices.h"

#include "engine/Application.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/BuildSettings.h"
#include "platform/adverts/HouseAdvertPlayer.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/desktop/Desktop.h"
#include "platform/feedback/FeedbackClient.h"
#include "platform/push/PushClient.h"
#include "platform/rating/RatePrompt.h"
#include "platform/sharing/ShareSheet.h"
#include "platform/social/SocialClient.h"
#include "platform/store/SandboxStore.h"

#include <QString>

namespace vc {
namespace {

// In seconds. The warning below spells the number out, so the two must change together.
constexpr float LongestTimeout = 600;

HttpClient::Options WebOptions(Application& application) {
    HttpClient::Options options{.ExtraAuthorityFile = application.Settings().Get("Web", "ExtraAuthority")};
    // Every exchange on the web is refused while the file cannot be used, which the player would otherwise see only
    // as services that never answer.
    if (!options.ExtraAuthorityFile.empty())
        if (const std::string trouble = HttpClient::AuthorityTrouble(options.ExtraAuthorityFile); !trouble.empty())
            application.Log().Warning("The setting ExtraAuthority of [Web] cannot be used, and nothing is fetched "
                                      "from the web until it can. " +
                                      trouble);
    // Text that is no number gives 0, so it fails the range check just as "0" or "-5" does, and
    // the options keep their own default. "600" still passes and "601" does not.
    const float timeout = QString::fromStdString(application.Settings().Get("Web", "Timeout")).toFloat();
    if (timeout > 0 && timeout <= LongestTimeout)
        options.TimeoutSeconds = timeout;
    else
        application.Log().Warning("The setting Timeout of [Web] must be a number of seconds, at most 600.");
    return options;
}

} // namespace

void ProvideOutsideServices(Application& application) {
    const auto& folder = application.DataFolder();
    application.Provide<HttpClient>(std::make_shared<HttpClient>(WebOptions(application)));
    // A run that draws nothing, or that has no data folder, passes false here.
    application.Provide<Desktop>(std::make_shared<Desktop>(application.IsDrawn() && !folder.empty()));
    // Without the test for an empty folder the path would become "/analytics.jsonl", at the root
    // of the disk.
    application.Provide<Analytics>(std::make_shared<AnalyticsFile>(folder.empty() ? "" : folder + "/analytics.jsonl"));
    application.Provide<Store>(std::make_shared<SandboxStore>());
    application.Provide<AdvertPlayer>(std::make_shared<HouseAdvertPlayer>());
    application.Provide<PushClient>(std::make_shared<PushClient>());
    application.Provide<SocialClient>(std::make_shared<SocialClient>());
    application.Provide<ShareSheet>(std::make_shared<ShareSheet>());
    application.Provide<RatePrompt>(std::make_shared<RatePrompt>());
    application.Provide<FeedbackClient>(std::make_shared<FeedbackClient>());
}

} // namespace vc
