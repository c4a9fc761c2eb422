/*
 * Plays a social network by means of sheets and three preferences. `LogIn` fills them, `LogOut`
 * blanks them, and `IsLoggedIn` and `GetProfile` read them afresh, so the class itself holds no
 * state. Results that wait for a person come through a promise that the sheet's callback keeps.
 */
#include "platform/social/SocialClient.h"

#include "engine/Picture.h"
#include "engine/Utf8.h"
#include "engine/storage/Preferences.h"
#include "platform/Sheet.h"
#include "platform/social/Portraits.h"

namespace vc {
namespace {

constexpr auto FirstNameKey = "[SandboxSocial]FirstName";
constexpr auto LastNameKey = "[SandboxSocial]LastName";
constexpr auto PortraitKey = "[SandboxSocial]Portrait";
constexpr int ChoiceSize = 160;

std::vector<std::string> PortraitUrls() {
    std::vector<std::string> urls;
    urls.reserve(Portraits::Count());
    for (int index = 0; index < Portraits::Count(); ++index)
        urls.push_back(Picture::Decode(Portraits::Draw(index, ChoiceSize)).value().Url());
    return urls;
}

// Names are trimmed before they are stored, so a first name of only spaces counts as none.
void Remember(const std::string& firstName, const std::string& lastName, int portrait) {
    App().Prefs().Atomically([&] {
        App().Prefs().SetString(FirstNameKey, Utf8::Trim(firstName));
        App().Prefs().SetString(LastNameKey, Utf8::Trim(lastName));
        App().Prefs().SetInt(PortraitKey, portrait);
    });
}

} // namespace

// The first name alone decides; the last name may be empty.
bool SocialClient::IsLoggedIn() const {
    return !App().Prefs().GetString(FirstNameKey).empty();
}

Pending<bool> SocialClient::LogIn() {
    const Promise<bool> promise;
    // The callback uses `this`, so the client must still exist when the sheet answers.
    const auto end = [this, promise](const SceneObject& sheet, const std::string& answer) {
        if (answer != Sheet::Cancel)
            Remember(sheet.Get<std::string>("firstName"), sheet.Get<std::string>("lastName"),
                     sheet.Get<int>("portrait"));
        // Read back from the preferences, not taken from the answer: accepting the sheet with a
        // blank first name does not log anyone in.
        promise.Keep(IsLoggedIn());
        return true;
    };
    Sheet::Open("LoginSheet", {{"portraits", PortraitUrls()}}, end);
    return promise.GetPending();
}

void SocialClient::LogOut() {
    Remember("", "", 0);
}

// Does not ask whether anyone is logged in: after `LogOut` it gives empty names and the portrait
// at index 0.
Pending<SocialClient::Profile> SocialClient::GetProfile(int pictureSize) const {
    const auto& prefs = App().Prefs();
    return Pending<Profile>::Done({prefs.GetString(FirstNameKey), prefs.GetString(LastNameKey),
                                   Portraits::Draw(prefs.GetInt(PortraitKey), pictureSize)});
}

Pending<SocialClient::InviteResult> SocialClient::Invite(const std::string& appLink,
                                                         const std::string& previewImage) const {
    if (!IsLoggedIn()) return Pending<InviteResult>::Done({.Error = "Nobody is logged in."});
    const Promise<InviteResult> promise;
    // The line break goes in only between two links that are both present.
    const std::string links = appLink + (appLink.empty() || previewImage.empty() ? "" : "\n") + previewImage;
    Sheet::Open("InviteSheet", {{"detail", links}}, [promise](const SceneObject&, const std::string& answer) {
        promise.Keep({.IsSent = answer != Sheet::Cancel});
        return true;
    });
    return promise.GetPending();
}

} // namespace vc
