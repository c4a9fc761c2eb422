/*
 * Reads and writes the player's choices as single entries in the application's preferences, under
 * fixed string keys. Getters go back to the store on each call and supply the default or limit
 * there, while setters store what they are given. Several settings also announce a change through
 * `Messenger`, after storing it, so that a listener who reads the setting back gets the new value.
 * The list of seats is the exception: it lives in the application's state, and only the fields of
 * its players are stored.
 */
#include "core/profile/MenuSaveData.h"

#include "core/localization/LocalizationManager.h"
#include "core/profile/ItemNames.h"
#include "core/roots/RootBase.h"
#include "engine/EnumName.h"
#include "engine/Utf8.h"
#include "engine/storage/Preferences.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace vc::MenuSaveData {
namespace {

struct Seats {
    std::vector<Player> players;
};

Preferences& Prefs() {
    return App().Prefs();
}

// The limit is applied on reading, so a name that is too long stays whole in the store.
std::string StoredName(const std::string& key) {
    return Utf8::Substring(Prefs().GetString(key), 0, Constants::StoredNameMaxLength);
}

// Only a stored 1 counts as true; `missing` matters just when the key is absent. A stored 2 reads
// as false even where the default is true.
bool GetFlag(std::string_view key, bool missing) {
    return Prefs().GetInt(key, missing) == 1;
}

// Gives none when the text is no JSON, a member is absent or of the wrong kind, or the date is not
// valid, so callers handle a single case.
std::optional<Date_Time> GetDate(std::string_view key) {
    try {
        const auto json = nlohmann::ordered_json::parse(Prefs().GetString(key));
        // `Date_Time` is filled by position, from year down to second, while the stored members
        // are found by name and may stand in any order.
        const Date_Time date{json.at("year"), json.at("month"),  json.at("day"),
                             json.at("hour"), json.at("minute"), json.at("second")};
        return date.IsValid() ? std::optional(date) : std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void SetDate(std::string_view key, Date_Time date) {
    const nlohmann::ordered_json json{{"hour", date.hour},   {"minute", date.minute}, {"day", date.day},
                                      {"month", date.month}, {"year", date.year},     {"second", date.second}};
    Prefs().SetString(key, json.dump());
}

} // namespace

// Ids count from 0 and key groups from 1: id 0 writes 0 under `[Player1]Id`. Constructing a player
// therefore already changes the store.
Player::Player(int id) : _group("[Player" + std::to_string(id + 1) + "]") {
    Prefs().SetInt(_group + "Id", id);
}

int Player::Id() const {
    return Prefs().GetInt(_group + "Id");
}

// A seat that was never configured counts as active, and likewise as human.
bool Player::IsActive() const {
    return GetFlag(_group + "IsActive", true);
}

void Player::SetActive(bool active) {
    Prefs().SetInt(_group + "IsActive", active);
}

bool Player::IsHuman() const {
    return GetFlag(_group + "IsHuman", true);
}

void Player::SetHuman(bool human) {
    Prefs().SetInt(_group + "IsHuman", human);
}

std::string Player::Name() const {
    return StoredName(_group + "Name");
}

void Player::SetName(std::string_view name) {
    Prefs().SetString(_group + "Name", name);
}

// Hands out the list itself, so callers change the seats in place.
std::vector<Player>& Players() {
    return App().State<Seats>().players;
}

bool Settings::IsSoundEnabled() {
    return GetFlag("[Settings]IsSoundEnabled", true);
}

void Settings::SetSoundEnabled(bool enabled) {
    Prefs().SetInt("[Settings]IsSoundEnabled", enabled);
    Messenger::Notify(EMessage::SoundStateChanged);
}

bool Settings::IsMusicEnabled() {
    return GetFlag("[Settings]IsMusicEnabled", true);
}

void Settings::SetMusicEnabled(bool enabled) {
    Prefs().SetInt("[Settings]IsMusicEnabled", enabled);
    Messenger::Notify(EMessage::MusicStateChanded);
}

bool Settings::IsNotificationsEnabled() {
    return GetFlag("[Settings]IsNotificationsEnabled", false);
}

// Tells a player who chose "off" from one who never chose; `IsNotificationsEnabled` gives false
// for both.
bool Settings::AreNotificationsChosen() {
    return Prefs().HasKey("[Settings]IsNotificationsEnabled");
}

void Settings::SetNotificationsEnabled(bool enabled) {
    Prefs().SetInt("[Settings]IsNotificationsEnabled", enabled);
    Messenger::Notify(EMessage::NotificationsStateChanged, enabled);
}

std::string Settings::PlayerName() {
    return StoredName("[Settings]PlayerName");
}

void Settings::SetPlayerName(std::string_view name) {
    Prefs().SetString("[Settings]PlayerName", name);
    Messenger::Notify(EMessage::PlayerNameChanged);
}

int Settings::LanguageIndex() {
    const int index = Prefs().GetInt("[Settings]LanguageIndex");
    // An index outside the list of languages falls back to 0. The setter does not check, so this
    // is where the range is kept.
    return index >= 0 && index < LocalizationManager::LanguageCount ? index : 0;
}

void Settings::SetLanguageIndex(int index) {
    Prefs().SetInt("[Settings]LanguageIndex", index);
    Messenger::Notify(EMessage::LanguageIndexChanged);
}

std::int64_t Game::ExitOrSuspendTime() {
    const std::string text = Prefs().GetString("[Game]GameExitOrSuspendTime");
    std::int64_t time = 0;
    // `time` stays 0 when the text does not begin with a number or the number does not fit,
    // because `from_chars` then leaves it untouched.
    std::from_chars(text.data(), text.data() + text.size(), time);
    return time;
}

void Game::SetExitOrSuspendTime(std::int64_t time) {
    Prefs().SetString("[Game]GameExitOrSuspendTime", std::to_string(time));
}

bool Game::IsRated() {
    return GetFlag("IsRated", false);
}

void Game::SetRated(bool rated) {
    Prefs().SetInt("IsRated", rated);
}

// Stored inverted, so that a missing key means a first run.
bool Game::IsFirstRun() {
    return Prefs().GetInt("[Game]FirstRun") == 0;
}

void Game::SetFirstRun(bool firstRun) {
    // `SetFirstRun(false)` stores 1, which `IsFirstRun` reads as no first run.
    Prefs().SetInt("[Game]FirstRun", !firstRun);
}

// Uses the key `IsFirstRun`, which is separate from the `[Game]FirstRun` behind `IsFirstRun()`:
// changing one does not affect the other. It holds until `MarkLeft` stores 0.
bool Game::WasNeverLeft() {
    return GetFlag("IsFirstRun", true);
}

void Game::MarkLeft() {
    Prefs().SetInt("IsFirstRun", 0);
}

bool Ads::RemoveAds() {
    // Stored as a float; 0 and 1 are exact in that type, so comparing with `==` is reliable.
    return Prefs().GetFloat("[Ads]RemoveAds") == 1;
}

void Ads::SetRemoveAds(bool remove) {
    Prefs().SetFloat("[Ads]RemoveAds", remove ? 1 : 0);
}

int Customization::SelectedTokenId() {
    const int id = Prefs().GetInt("[Customization]SelectedTokenId");
    // Both checks are needed: a profile may list an id that no token has, such as 20 when
    // `TokenCount` is 14, and the later cast to `ETokenName` needs a named value. A negative id
    // fails the ownership check, as loading a profile drops such ids. The stored choice is not
    // overwritten by the fallback.
    return id < TokenCount && RootBase::GP().Player.IsOwnedToken(id) ? id : 0;
}

void Customization::SetSelectedTokenId(int id) {
    Prefs().SetInt("[Customization]SelectedTokenId", id);
}

int Customization::SelectedDiceId() {
    const int id = Prefs().GetInt("[Customization]SelectedDiceId");
    // Same rule as for tokens: an unowned id, or one from `DiceCount` up, reads as 0.
    return id < DiceCount && RootBase::GP().Player.IsOwnedDice(id) ? id : 0;
}

void Customization::SetSelectedDiceId(int id) {
    Prefs().SetInt("[Customization]SelectedDiceId", id);
}

std::string Customization::SelectedTokenName() {
    return std::string(EnumName(static_cast<ETokenName>(SelectedTokenId())));
}

std::string Customization::SelectedDiceName() {
    return GetDiceName(SelectedDiceId());
}

// The id is cast unchecked, so callers must pass 0 to `DiceCount - 1`; `SelectedDiceId` keeps to
// that range.
std::string Customization::GetDiceName(int id) {
    return std::string(EnumName(static_cast<EDiceName>(id)));
}

std::optional<Date_Time> SpecialOffer::LastTimeSales() {
    return GetDate("[SpecialOffer]TimerSale");
}

void SpecialOffer::SetLastTimeSales(Date_Time time) {
    SetDate("[SpecialOffer]TimerSale", time);
}

// Holds a point in time, not a duration, under its own key beside that of `LastTimeSales`.
std::optional<Date_Time> SpecialOffer::TimeFromLastSale() {
    return GetDate("[SpecialOffer]TimerToSell");
}

void SpecialOffer::SetTimeFromLastSale(Date_Time time) {
    SetDate("[SpecialOffer]TimerToSell", time);
}

bool SpecialOffer::Sale() {
    // Any value but 0 counts as true here, unlike in `GetFlag`.
    return Prefs().GetInt("[SpecialOffer]Sale") != 0;
}

void SpecialOffer::SetSale(bool sale) {
    Prefs().SetInt("[SpecialOffer]Sale", sale);
}

int SpecialOffer::SoldProduct() {
    // The default is -1 because 0 could be a real index.
    return Prefs().GetInt("[SpecialOffer]SoldProduct", -1);
}

void SpecialOffer::SetSoldProduct(int index) {
    Prefs().SetInt("[SpecialOffer]SoldProduct", index);
}

} // namespace vc::MenuSaveData
