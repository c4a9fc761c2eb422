/*
 * Registers the scene's root, opens the encrypted store and loads the profile, in that order, as
 * each scene wakes. Loading ends with a usable profile in _gameProgress: the stored one, a
 * corrected one, one set aside earlier, or a new one. From then on the profile lives in memory,
 * and SaveData writes it back whole, among other times when the application is paused or quit.
 */
#include "core/roots/RootBase.h"

#include "core/profile/MenuSaveData.h"
#include "core/utils/DebugLog.h"
#include "core/utils/Utils.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"

#include <stdexcept>

namespace vc {
namespace {

// Held in the application's state, so it outlasts any single scene; Awake fills it in.
struct CurrentScene {
    RootBase* root = nullptr;
};

} // namespace

RootBase::~RootBase() {
    // The next scene's root may already have registered itself; clearing without this check would
    // wipe out its entry.
    if (CurrentRoot() == this) App().State<CurrentScene>().root = nullptr;
}

RootBase* RootBase::CurrentRoot() {
    return App().State<CurrentScene>().root;
}

RootBase& RootBase::Instance() {
    return Registered(CurrentRoot(), "root");
}

void RootBase::ThrowNotRegistered(const std::string& name) {
    throw std::logic_error("The scene has no " + name);
}

void RootBase::Awake() {
    App().State<CurrentScene>().root = this;
    Utils::UnFreezeTime();
    App().Time().SetTargetFrameRate(Constants::MobileTargetFrameRate);
    // Has to come before LoadData, which reads an encrypted value and needs the store unlocked.
    InitPlayerData();
    LoadData();
}

void RootBase::InitPlayerData() {
    App().Prefs().Unlock(App().Settings().Get("PlayerData", "Pa"), App().Settings().Get("PlayerData", "Sa"));
}

// What cannot be read as it stands is never overwritten before a copy of it is set aside: a password that comes back
// brings its profile back, and anyone can recover the rest by hand.
void RootBase::LoadData() {
    Preferences& store = App().Prefs();
    if (!store.HasEncrypted(Constants::SaveData)) {
        SaveData();
        return DebugLog::Warning("Data not found. Creating and saving default data.");
    }
    // One transaction, so that a profile is not set aside without its replacement being stored
    // too.
    store.Atomically([&] {
        if (const auto stored = store.GetEncrypted(Constants::SaveData)) return Load(*stored);
        // Reached when there is a stored value but it cannot be decrypted. An older profile that
        // can be read is preferred to starting anew.
        if (BringBack()) return;
        SaveData();
        App().Log().Warning(
            "Data corrupted. The stored profile cannot be read with this password, and the game goes on "
            "with a new one.");
    });
}

void RootBase::Load(const std::string& stored) {
    std::vector<std::string> corrections;
    try {
        _gameProgress = GameProgress::FromJson(stored, &corrections);
    } catch (const std::exception& error) {
        // When FromJson throws, the assignment has not happened, so _gameProgress is unchanged and
        // SaveData stores that. The copy must be set aside first, or the save would overwrite it.
        App().Prefs().SetAsideEncrypted(Constants::SaveData, std::string("it holds no profile (") + error.what() + ")");
        SaveData();
        return App().Log().Warning("Data corrupted. The game goes on with a new profile.");
    }
    if (corrections.empty()) return DebugLog::Warning("Data found and loaded.");
    std::string corrected;
    // Joins the corrections with semicolons and none in front: "a" and "b" become "a; b".
    for (const std::string& correction : corrections) corrected += (corrected.empty() ? "" : "; ") + correction;
    App().Prefs().SetAsideEncrypted(Constants::SaveData, "parts of it were put right: " + corrected);
    SaveData();
    App().Log().Warning("Data found and loaded, with what could not be read put right.");
}

// Of the profiles set aside because they failed authentication, the newest that the password opens is the one it
// last wrote.
bool RootBase::BringBack() {
    for (const std::string& stored : App().Prefs().SetAsideEncryptedValues(Constants::SaveData)) {
        try {
            _gameProgress = GameProgress::FromJson(stored);
        } catch (const std::exception&) {
            // A value that decrypts but holds no profile is passed over, and the next one is
            // tried.
            continue;
        }
        SaveData();
        App().Log().Warning("The stored profile cannot be read with this password, but one set aside before can: it "
                            "takes the place of the other, which is set aside in its turn.");
        return true;
    }
    return false;
}

void RootBase::SaveData() const {
    App().Prefs().SetEncrypted(Constants::SaveData, _gameProgress.ToJson());
}

void RootBase::OnApplicationPause(bool paused) {
    if (paused) SaveOnLeaving();
}

void RootBase::OnApplicationQuit() {
    SaveOnLeaving();
}

void RootBase::SaveOnLeaving() const {
    // The profile and the time of leaving are stored together, so that the time cannot belong to
    // an older profile.
    App().Prefs().Atomically([this] {
        SaveData();
        MenuSaveData::Game::SetExitOrSuspendTime(App().Now().ToSeconds());
        MenuSaveData::Game::MarkLeft();
    });
}

void RootBase::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::RateAppPositiveBtnPressed: return SetAppRated(true);
    case EInteraction::RateAppNegativeBtnPressed: return SetAppRated(false);
    default: return;
    }
}

void RootBase::SetAppRated(bool isPositive) {
    // The first answer counts, and later ones are not announced. The flag records that an answer
    // was given, be it positive or negative.
    if (MenuSaveData::Game::IsRated()) return;
    MenuSaveData::Game::SetRated(true);
    Messenger::Notify(EMessage::GameRated, isPositive);
}

} // namespace vc
