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

int Level();
bool IsNewLevelReached();
void LevelUp(int count);
int GetCoinsRequirementForLevel(int level);
int GetLevelFromCoins(int coins);

} // namespace vc::PlayerProgress
