/*
 * Fetches the version file for two separate questions, one at the start of the menu and one at
 * each press of the multiplayer button. Both go through RetrieveData, which gives an empty
 * optional on failure, and both answer with bus messages. The multiplayer check waits for the app
 * check to finish before it answers.
 */
#include "services/update/UpdateManager.h"

#include "core/roots/RootMenu.h"
#include "core/utils/DebugLog.h"
#include "core/windows/UI.h"
#include "core/windows/WindowsManager.h"
#include "engine/http/HttpClient.h"

namespace vc {
namespace {

// A failed request and a file that Parse rejects both end as a logged warning and no data, so the
// routines need to test only the optional.
std::optional<UpdateData> Read(const HttpResponse& response) {
    try {
        if (response.Succeeded()) return UpdateData::Parse(response.Body);
        DebugLog::Warning(response.Error);
    } catch (const std::runtime_error& error) {
        DebugLog::Warning(error.what());
    }
    return std::nullopt;
}

Pending<std::optional<UpdateData>> RetrieveData() {
    return App().Service<HttpClient>().Send({.Url = LV::SourcePath()}).Then(Read);
}

} // namespace

void UpdateManager::Awake() {
    Root().updateManager = this;
}

void UpdateManager::Start() {
    MenuBehaviour::Start();
    _appCheck = StartRoutine(CheckAppVersion());
}

void UpdateManager::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction != EInteraction::MultiplayerGameBtnPressed) return;
    // A second press replaces the check in progress; otherwise both could answer and open online
    // play twice.
    _multiplayerCheck.Cancel();
    _multiplayerCheck = StartRoutine(CheckMultiplayerVersion());
}

Routine UpdateManager::CheckAppVersion() {
    const auto data = co_await RetrieveData();
    if (data && data->HasNewerApp()) Messenger::Notify(EMessage::PlatformUpdateRequired, *data);
}

Routine UpdateManager::CheckMultiplayerVersion() {
    if (Window* loading = RootMenu::LoadingWindow()) WM().OpenWindow(*loading);
    const auto data = co_await RetrieveData();
    // The earlier question is answered first, even if its answer is the slower one.
    co_await WaitUntil([this] { return !_appCheck.IsRunning(); });
    // The update prompt counts as still waiting, since the app check may have raised it in the
    // meantime. With neither window open, an answer would pull the player into something already
    // left.
    const bool hasPlayerGoneBack = !UI::IsLoadingWnd() && !UI::IsAskUpdateWnd();
    if (hasPlayerGoneBack) co_return;
    if (data && data->HasNewerProtocol()) co_return Messenger::Notify(EMessage::MultiplayerUpgradeRequired, *data);
    // Also reached without data, so a failed download does not block online play.
    Messenger::Notify(EMessage::BeforeMultiplayerOpened);
}

} // namespace vc
