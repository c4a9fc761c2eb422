/*
 * Keeps a stored queue of rewards, of which First offers the front one. Owe appends, Ask marks a
 * reward before its request, and Answer either clears the mark or takes the reward out. Each of
 * these saves the whole list, while the unconfirmed ids live in memory alone and are forgotten
 * with the run.
 */
#include "services/wallet/OwedRewards.h"

#include "engine/Application.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vc {

// A stored reward that lacks a field takes that field's default, so one without IsAsked counts as
// not asked for.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwedRewards::Reward, Id, Amount, IsAsked)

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
    // The game closed while these were asked for, so the backend may have paid them.
    if (std::erase_if(_rewards, [](const Reward& reward) { return reward.IsAsked; }) == 0) return;
    App().Log().Warning("A reward asked for when the game closed may have been paid, and is not asked for again.");
    // Without this the dropped rewards would be read, and warned of, again at the next start.
    Save();
}

std::string OwedRewards::Owe(const std::string& amount) {
    const Reward& reward = _rewards.emplace_back(Crypto::ToHex(Crypto::RandomBytes(IdBytes)), amount);
    Save();
    return reward.Id;
}

const OwedRewards::Reward* OwedRewards::First() const {
    return _rewards.empty() ? nullptr : &_rewards.front();
}

void OwedRewards::Ask(const std::string& id) {
    for (Reward& reward : _rewards)
        if (reward.Id == id) reward.IsAsked = true;
    Save();
}

void OwedRewards::Answer(const std::string& id, EOutcome outcome) {
    for (Reward& reward : _rewards)
        if (reward.Id == id) reward.IsAsked = false;
    // Unknown removes the reward just as Paid does; its id is then kept apart, so that IsOwed is
    // false and IsUnconfirmed true.
    if (outcome != EOutcome::NotPaid) std::erase_if(_rewards, [&](const Reward& reward) { return reward.Id == id; });
    if (outcome == EOutcome::Unknown) _unconfirmed.insert(id);
    Save();
}

bool OwedRewards::IsOwed(const std::string& id) const {
    return std::ranges::count(_rewards, id, &Reward::Id) > 0;
}

bool OwedRewards::IsUnconfirmed(const std::string& id) const {
    return _unconfirmed.contains(id);
}

void OwedRewards::Save() const {
    App().Prefs().SetEncrypted(RewardsKey, nlohmann::json(_rewards).dump());
}

} // namespace vc
