/*
 * Mutes the music through its volume and leaves the source playing.
 */
#include "core/sound/MusicManager.h"

#include "core/profile/MenuSaveData.h"
#include "engine/audio/AudioSource.h"

namespace vc {

void MusicManager::Start() {
    BaseBehaviour::Start();
    _musicSource = FindInTreeWithSubstring<AudioSource>(GameObject(), "AudioSource");
    SetVolume();
    _musicSource->Play();
}

void MusicManager::HandleOnAction(const GameEventArgs& e) {
    // Must be set before SetVolume reads it. It is never reset, so switching the music on after
    // the end stays silent.
    if (e.Message == EMessage::GameOver) _isGameOver = true;
    if (e.Message == EMessage::GameOver || e.Message == EMessage::MusicStateChanded) SetVolume();
}

void MusicManager::SetVolume() {
    _musicSource->SetVolume(MenuSaveData::Settings::IsMusicEnabled() && !_isGameOver ? 1 : 0);
}

} // namespace vc
