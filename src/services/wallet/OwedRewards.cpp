#include "services/wallet/OwedRewards.h"

#include "engine/Application.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vc {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OwedRewards::Reward, Id, Amount)

namespace {

constexpr auto RewardsKey = "WalletRewards";
constexpr std::size_t IdBytes = 16;

} // namespace

OwedRewards::OwedRewards() {
    const auto stored = App().Prefs().GetEncrypted(RewardsKey);
    if (!stored) return;
    try {
        nlohmann::json::parse(*stored).get_to(_rewards);
    } catch (const nlohmann::json::exception&) {
        App().Log().Warning("The rewards owed are unreadable, and cannot be paid.");
    }
}

std::string OwedRewards::Owe(const std::string& amount) {
    const Reward& reward = _rewards.emplace_back(Crypto::ToHex(Crypto::RandomBytes(IdBytes)), amount);
    Save();
    return reward.Id;
}

const OwedRewards::Reward* OwedRewards::First() const {
    return _rewards.empty() ? nullptr : &_rewards.front();
}

bool OwedRewards::IsOwed(const std::string& id) const {
    return std::ranges::count(_rewards, id, &Reward::Id) > 0;
}

void OwedRewards::Settle(const std::string& id) {
    std::erase_if(_rewards, [&](const Reward& reward) { return reward.Id == id; });
    Save();
}

void OwedRewards::Save() const {
    App().Prefs().SetEncrypted(RewardsKey, nlohmann::json(_rewards).dump());
}

} // namespace vc
