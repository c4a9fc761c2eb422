/*
 * Shows two kinds of advert through the AdvertPlayer service. A press on the watch button starts a
 * coroutine that waits for the rewarded advert's result and then pays out keys, while a per-frame
 * countdown in one-device games leads to the interstitial. Both paths ask IsReady first, so a
 * placement that is not ready costs a warning and nothing else.
 */
#include "services/adverts/AdsManager.h"

#include "core/profile/MenuSaveData.h"
#include "core/profile/PlayerProgress.h"
#include "core/roots/GameData.h"
#include "core/roots/LevelManager.h"
#include "core/roots/RootMenu.h"
#include "core/utils/DebugLog.h"
#include "core/windows/WindowsManager.h"
#include "platform/adverts/AdvertPlayer.h"

namespace vc {
namespace {

bool IsReady(std::string_view placement) {
    const bool isReady = App().Service<AdvertPlayer>().IsReady(placement);
    if (!isReady) DebugLog::Warning("ADS\nSomething gone wrong.");
    return isReady;
}

} // namespace

void AdsManager::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::WatchVideoAdBtnPressed && IsReady(AdvertPlayer::Rewarded))
        StartRoutine(ShowRewardedVideo());
}

void AdsManager::Update() {
    if (!LevelManager::IsBoardScene() || GameData::Get().Type != RootGame::EType::OnOneDevice) return;
    if (_staticAdWaitTimer > 0) {
        _staticAdWaitTimer -= App().Time().Delta();
        return;
    }
    // Restarted before the advert is tried, so a placement that is not ready waits a whole
    // interval instead of being asked, and warned about, on every frame.
    _staticAdWaitTimer = Constants::StaticAdWaitTime;
    ShowInterstitial();
}

void AdsManager::ShowInterstitial() {
    // The setting is read first, so a player who has removed adverts causes no readiness warning.
    if (!MenuSaveData::Ads::RemoveAds() && IsReady(AdvertPlayer::Interstitial))
        App().Service<AdvertPlayer>().Show(AdvertPlayer::Interstitial);
}

Routine AdsManager::ShowRewardedVideo() {
    const auto result = co_await App().Service<AdvertPlayer>().Show(AdvertPlayer::Rewarded);
    if (result == AdvertPlayer::EResult::Skipped)
        co_return DebugLog::Log("ADS\nThe ad was skipped before reaching the end.");
    if (result == AdvertPlayer::EResult::Failed) co_return DebugLog::Error("ADS\nThe ad failed to be shown.");
    // The reward window belongs to the menu. In any other scene this step is left out and the keys
    // are still paid.
    if (LevelManager::IsMenuScene()) WM().Clear(RootMenu::AdRewardWindow());
    PlayerProgress::SetKeys(PlayerProgress::SaturatingSum(PlayerProgress::Keys(), Constants::VideoAdKeyReward));
}

} // namespace vc
