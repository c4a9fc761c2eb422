/*
 * Turns messages from the bus into sounds: short ones go through one shared source by clip name,
 * while the standing sources are started and stopped with the sound setting. In the board scene
 * game messages are ignored until EnableSoundUse has run its delay; presses of buttons are not
 * held back.
 */
#include "core/sound/SoundManager.h"

#include "core/profile/MenuSaveData.h"
#include "core/roots/LevelManager.h"
#include "core/roots/RootBase.h"
#include "core/utils/DebugLog.h"
#include "engine/audio/AudioSource.h"

namespace vc {

void SoundManager::Awake() {
    Root().soundManager = this;
    _canUseSounds = !LevelManager::IsBoardScene();
    // The clip names that the scene offers; PlaySound refuses any other.
    for (std::string& name : Setting<std::vector<std::string>>("gameSounds")) _gameSounds.insert(std::move(name));
    _oneShots = Find<AudioSource>("OneShots");
    _sources = Find("StaticSources").GetComponentsInChildren<AudioSource>();
}

void SoundManager::Start() {
    BaseBehaviour::Start();
    // Brings the sources in line with the stored setting, since a message comes only when it
    // changes.
    SwitchSources();
}

void SoundManager::OnDestroy() {
    BaseBehaviour::OnDestroy();
    Root().soundManager = nullptr;
}

void SoundManager::HandleOnAction(const GameEventArgs& e) {
    if (!_canUseSounds) return;
    if (e.Message == EMessage::SoundStateChanged) SwitchSources();
    PlayFor(e);
}

// A game's set-up is silent, a resumed one's replayed purchases and losses included.
void SoundManager::EnableSoundUse(float seconds) {
    Invoke(seconds, [this] { _canUseSounds = true; });
}

void SoundManager::PlayFor(const GameEventArgs& e) {
    switch (e.Message) {
    // Sent only when keys are gained; the general message for keys would sound on spending too.
    case EMessage::CurrencyKeysAdded: return PlaySoundDelayed("KeyAdded", Constants::MenuAddKeyDelay);
    case EMessage::VideoAdWatched: return PlaySound("Audience");
    case EMessage::ConfettiEnabled: return PlaySound("Flapper");
    case EMessage::FeedbackSent: return PlaySound("AudienceClapping");
    default: return;
    }
}

void SoundManager::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::WatchAdCanceledBtnPressed:
        return PlaySoundDelayed("Indignation", Constants::MenuCharacterIndignationDelay);
    case EInteraction::ThanksForPurchaseOkBtnPressed: return PlaySound("Audience");
    case EInteraction::TradeItemDropped:
    case EInteraction::TradeItemDragBegan:
    case EInteraction::BtnPressed: return PlaySound("BtnPressed");
    default: return;
    }
}

void SoundManager::PlaySound(const std::string& name) {
    // Read at the moment of playing, so a delayed sound stays silent if the setting is switched
    // off in the meantime.
    if (!MenuSaveData::Settings::IsSoundEnabled()) return;
    if (!_gameSounds.contains(name))
        return DebugLog::Warning("SoundManager > There is no audio clip with this name: " + name);
    _oneShots->PlayOneShot(name);
}

void SoundManager::PlaySoundDelayed(const std::string& name, float seconds) {
    // The name is captured by copy, because the caller's string may be gone when the delay is
    // over.
    Invoke(seconds, [this, name] { PlaySound(name); });
}

void SoundManager::AddDynamicSource(AudioSource& source) {
    // The manager keeps the pointer without owning the source, which must therefore last as long
    // as SwitchSources may run.
    _sources.push_back(&source);
    PlayIfCan(source);
}

void SoundManager::PlayIfCan(AudioSource& source) {
    MenuSaveData::Settings::IsSoundEnabled() ? source.Play() : source.Stop();
}

void SoundManager::SwitchSources() {
    for (AudioSource* source : _sources) PlayIfCan(*source);
}

} // namespace vc
