/*
 * Registers the core component types with the engine's registry through a single function. The
 * list spans scene roots, windows, sound, localized text and the engine's own AudioSource.
 */
#include "core/Components.h"

#include "core/localization/LocalizedText.h"
#include "core/log/ScrollIndexCallbackLog.h"
#include "core/profile/ProgressNotice.h"
#include "core/roots/RootLoading.h"
#include "core/roots/RootMenu.h"
#include "core/sound/ClickSoundPlayer.h"
#include "core/sound/MusicManager.h"
#include "core/sound/SoundManager.h"
#include "core/windows/LoadingAnim.h"
#include "core/windows/Window.h"
#include "core/windows/WindowsManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace vc {

// Works only on the registry passed in and keeps nothing afterwards. Types are given as template
// arguments, so a new component needs its header included above as well as a line here.
void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<LocalizedText>();
    registry.Add<LocalizedTextMesh>();
    registry.Add<ScrollIndexCallbackLog>();
    registry.Add<ProgressNotice>();
    registry.Add<RootLoading>();
    registry.Add<RootMenu>();
    registry.Add<ClickSoundPlayer>();
    registry.Add<LoadingAnim>();
    registry.Add<AudioSource>();
    registry.Add<Window>();
    registry.Add<WindowsManager>();
    registry.Add<SoundManager>();
    registry.Add<MusicManager>();
}

} // namespace vc
