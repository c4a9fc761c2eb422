#pragma once

// The profile's currencies. They never go below 0, and every change is announced on the bus, upon
// which the scene's root saves the profile.

namespace vc::PlayerProgress {

int Coins();
/// A gain also counts towards the lifetime coins.
void SetCoins(int coins);
int LifetimeCoins();
void SetLifetimeCoins(int coins);
int Keys();
void SetKeys(int keys);

/// `count` plus `more`, held at the ends of the range of an int rather than wrapping round.
int SaturatingSum(int count, int more);

int Level();
bool IsNewLevelReached();
void LevelUp(int count);
int GetCoinsRequirementForLevel(int level);
int GetLevelFromCoins(int coins);

} // namespace vc::PlayerProgress
