/*
 * Reads and writes the currencies and the level in the profile of the current scene's root, so a
 * root must have woken before anything here is called. A gain in coins passes through SetCoins
 * into the lifetime coins, and the level is worked out from those, so spending never lowers it.
 */
#include "core/profile/PlayerProgress.h"

#include "core/roots/RootBase.h"
#include "core/utils/DebugLog.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

namespace vc::PlayerProgress {
namespace {

constexpr int CoinsPerLevel = 1000;

GameProgress::PlayerProgress& Profile() {
    return RootBase::GP().Player;
}

} // namespace

int Coins() {
    return Profile().Coins;
}

void SetCoins(int coins) {
    if (coins == Coins()) return;
    coins = std::max(coins, 0);
    // Works on the old balance, so it must run before the new one is stored: going from 300 to 500
    // adds 200 to the lifetime coins.
    if (const int gain = coins - Coins(); gain > 0) SetLifetimeCoins(SaturatingSum(LifetimeCoins(), gain));
    Profile().Coins = coins;
    Messenger::Notify(EMessage::CurrencyCoinsChanged, coins);
}

int LifetimeCoins() {
    return Profile().LifetimeCoins;
}

void SetLifetimeCoins(int coins) {
    if (coins == LifetimeCoins()) return;
    Profile().LifetimeCoins = std::max(coins, 0);
    Messenger::Notify(EMessage::CurrencyLifetimeCoinsChanged, LifetimeCoins());
}

int Keys() {
    return Profile().Keys;
}

void SetKeys(int keys) {
    if (keys == Keys()) return;
    keys = std::max(keys, 0);
    // Goes out before the new count is stored; a listener has to take the count from the message,
    // as Keys() still gives the old one.
    if (keys > Keys()) Messenger::Notify(EMessage::CurrencyKeysAdded, keys);
    Profile().Keys = keys;
    Messenger::Notify(EMessage::CurrencyKeysChanged, keys);
}

int SaturatingSum(int count, int more) {
    int sum = 0;
    if (!__builtin_add_overflow(count, more, &sum)) return sum;
    // A sum can overflow only when both numbers have the same sign, so the sign of `more` tells
    // which end was passed.
    return more > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int Level() {
    return Profile().Level;
}

bool IsNewLevelReached() {
    // With 3200 lifetime coins and level 1 this compares 3 with 1, and stays true until LevelUp
    // has added 2.
    return GetLevelFromCoins(LifetimeCoins()) > Level();
}

void LevelUp(int count) {
    Profile().Level = SaturatingSum(Profile().Level, count);
    DebugLog::Log(fmt::format("Level Up!\nLevel=<b>{}</b>", Level()));
}

int GetCoinsRequirementForLevel(int level) {
    return level * CoinsPerLevel;
}

int GetLevelFromCoins(int coins) {
    return coins / CoinsPerLevel;
}

} // namespace vc::PlayerProgress
