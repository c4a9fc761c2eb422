/*
 * Links the social client to the player's profile and to the scene. A login, or a session still
 * open at start, leads to ReadProfile, which stores the avatar, may set the player's name and then
 * announces the full name. The running work is held in _reading so that LogOut can cancel it.
 */
#include "services/social/FBManager.h"

#include "core/SocialAvatar.h"
#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "engine/Picture.h"
#include "engine/storage/BuildSettings.h"
#include "platform/social/SocialClient.h"

namespace vc {
namespace {

constexpr int PictureSize = 256;

SocialClient& Client() {
    return App().Service<SocialClient>();
}

bool HasDefaultName() {
    const auto name = MenuSaveData::Settings::PlayerName();
    // The word may stand anywhere in the name, in English or in the active language, so Player 2
    // counts as a default name and so does BestPlayer.
    return name.find("Player") != name.npos || name.find(Localization::GetText("Player")) != name.npos;
}

} // namespace

void FBManager::Awake() {
    Expose("Login", [this] { Login(); });
    Expose("LogOut", [this] { LogOut(); });
    Expose("Invite", [this] { Invite(); });
}

void FBManager::Start() {
    MenuBehaviour::Start();
    // _login stays false here, so a session that was already open refreshes the picture but does
    // not touch the saved name.
    if (Client().IsLoggedIn()) _reading = StartRoutine(ReadProfile());
}

void FBManager::Login() {
    if (Client().IsLoggedIn()) return;
    _login = true;
    _reading = StartRoutine(AwaitLogin());
}

void FBManager::LogOut() {
    _login = false;
    // Cancelled first, so that a profile still on its way cannot bring back the picture after the
    // logout.
    _reading.Cancel();
    Client().LogOut();
    // Must follow the client's logout, because SetAvatar reads the login state for the scene's
    // loggedIn property.
    SetAvatar({});
    Messenger::Notify(EMessage::FacebookLogOuted);
}

void FBManager::Invite() {
    StartRoutine(AwaitInvite());
}

// Whatever becomes of it, the player has seen the network's own sheet, which is answer enough.
Routine FBManager::AwaitInvite() {
    const auto& settings = App().Settings();
    const std::string site = settings.Get("Links", "VellocartaSiteAddress");
    // Without a site address the preview stays empty instead of becoming a path with no host.
    const std::string preview = site.empty() ? "" : site + "/graphics/banner_en.png";
    const auto result = co_await Client().Invite(settings.Get("Social", "AppLink"), preview);
    if (result.IsSent) co_return App().Log().Info("Invite sent");
    App().Log().Info(result.Error.empty() ? "Invite canceled" : "Invite failed " + result.Error);
}

Routine FBManager::AwaitLogin() {
    const bool succeeded = co_await Client().LogIn();
    // Awaited here rather than started on its own, so _reading stands for both the login and the
    // profile.
    if (succeeded) co_await ReadProfile();
}

Routine FBManager::ReadProfile() {
    const auto profile = co_await Client().GetProfile(PictureSize);
    SetAvatar(profile.PicturePng);
    if (_login && HasDefaultName()) MenuSaveData::Settings::SetPlayerName(profile.FirstName);
    // On the scene's first frame, the views that show the name may not have joined the bus yet.
    co_await NextFrame();
    Messenger::Notify(EMessage::UserNameChanged, profile.FirstName + " " + profile.LastName);
}

void FBManager::SetAvatar(const std::string& png) const {
    const auto picture = Picture::Decode(png);
    // Data that cannot be decoded is stored as no picture, so the shared state and the scene's
    // property agree.
    App().State<SocialAvatar>().Png = picture ? png : "";
    Host().Set("picture", picture ? picture->Url() : "");
    Host().Set("loggedIn", Client().IsLoggedIn());
}

} // namespace vc
