/*
 * Works out the note afresh on each update from the reward's id, the owed list and the wallet, and
 * hands a text to the host only when the chosen key differs from the last.
 */
#include "services/wallet/RewardNote.h"

#include "core/Constants.h"
#include "core/localization/Localization.h"
#include "services/wallet/GameKinManager.h"
#include "services/wallet/OwedRewards.h"
#include "services/wallet/WinnerReward.h"

namespace vc {

void RewardNote::Update() {
    const std::string& id = WinnerReward::RewardId();
    const auto* wallet = GameKinManager::Instance();
    const auto& owed = App().State<OwedRewards>();
    // The order matters: an unconfirmed reward is no longer owed either, so tested later it would
    // read as paid.
    const char* key = id.empty()                             ? ""
                      : owed.IsUnconfirmed(id)               ? "RewardUnconfirmed"
                      : !owed.IsOwed(id)                     ? "RewardPaid"
                      : wallet && wallet->CanPayRewardsNow() ? "RewardSending"
                                                             : "RewardAwaited";
    if (std::exchange(_key, key) == key) return;
    Host().Set("note",
               _key.empty() ? "" : Localization::GetFormattedText(_key, Constants::KinWinMultiplayerGamePayValue));
}

} // namespace vc
