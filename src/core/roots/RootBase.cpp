#include "core/roots/RootBase.h"

#include "core/profile/MenuSaveData.h"
#include "core/utils/DebugLog.h"
#include "core/utils/Utils.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"

#include <stdexcept>

namespace vc {
namespace {

struct CurrentScene {
    RootBase* root = nullptr;
};

} // namespace

RootBase::~RootBase() {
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
    InitPlayerData();
    LoadData();
}

void RootBase::InitPlayerData() {
    App().Prefs().Unlock(App().Settings().Get("PlayerData", "Pa"), App().Settings().Get("PlayerData", "Sa"));
}

void RootBase::LoadData() {
    if (!App().Prefs().HasEncrypted(Constants::SaveData)) {
        SaveData();
        return DebugLog::Warning("Data not found. Creating and saving default data.");
    }
    try {
        const auto stored = App().Prefs().GetEncrypted(Constants::SaveData);
        if (!stored) throw std::runtime_error("it fails authentication");
        _gameProgress = GameProgress::FromJson(*stored);
        DebugLog::Warning("Data found and loaded.");
    } catch (const std::exception& error) {
        SaveData();
        App().Log().Warning("Data corrupted. Creating default data and overwriting corrupted data.");
        App().Log().Warning(std::string("The stored profile is unreadable: ") + error.what());
    }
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
    if (MenuSaveData::Game::IsRated()) return;
    MenuSaveData::Game::SetRated(true);
    Messenger::Notify(EMessage::GameRated, isPositive);
}

} // namespace vc
