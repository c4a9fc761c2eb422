#pragma once

// The plain preferences. Nothing is cached: every call reads or writes the store.

#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

using Date_Time = DateTime;

namespace MenuSaveData {

/// One seat of a game on one device.
class Player {
public:
    explicit Player(int id);

    int Id() const;
    bool IsActive() const;
    void SetActive(bool active);
    std::string Name() const;
    void SetName(std::string_view name);
    bool IsHuman() const;
    void SetHuman(bool human);

private:
    std::string _group;
};

/// The four seats; empty until the menu has built them.
std::vector<Player>& Players();

/// Each setter announces its change on the bus.
namespace Settings {
bool IsSoundEnabled();
void SetSoundEnabled(bool enabled);
bool IsMusicEnabled();
void SetMusicEnabled(bool enabled);
bool IsNotificationsEnabled();
void SetNotificationsEnabled(bool enabled);
/// Whether the player has ever switched them on or off.
bool AreNotificationsChosen();
std::string PlayerName();
void SetPlayerName(std::string_view name);
/// A stored index that is no language's reads as 0, English.
int LanguageIndex();
void SetLanguageIndex(int index);
} // namespace Settings

namespace Game {
/// As `DateTime::ToSeconds`; 0 for never.
std::int64_t ExitOrSuspendTime();
void SetExitOrSuspendTime(std::int64_t time);
bool IsRated();
void SetRated(bool rated);
/// True until the application has once been quit from the menu.
bool IsFirstRun();
void SetFirstRun(bool firstRun);
/// True until the application has once been paused or quit, in any scene.
bool WasNeverLeft();
void MarkLeft();
} // namespace Game

namespace Ads {
bool RemoveAds();
void SetRemoveAds(bool remove);
} // namespace Ads

/// A selected item that the profile does not own reads as item 0.
namespace Customization {
int SelectedTokenId();
void SetSelectedTokenId(int id);
std::string SelectedTokenName();
int SelectedDiceId();
void SetSelectedDiceId(int id);
std::string SelectedDiceName();
std::string GetDiceName(int id);
} // namespace Customization

/// A date that is missing or unreadable reads as none.
namespace SpecialOffer {
/// When the running sale started.
std::optional<Date_Time> LastTimeSales();
void SetLastTimeSales(Date_Time time);
/// When the last sale started.
std::optional<Date_Time> TimeFromLastSale();
void SetTimeFromLastSale(Date_Time time);
bool Sale();
void SetSale(bool sale);
/// The bundle on sale; -1 for none.
int SoldProduct();
void SetSoldProduct(int index);
} // namespace SpecialOffer

} // namespace MenuSaveData
} // namespace vc
