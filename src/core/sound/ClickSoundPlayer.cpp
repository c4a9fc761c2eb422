/*
 * Listens for "clicked" on a button and "valueChanged" on other controls, and passes both on
 * alike.
 */
#include "core/sound/ClickSoundPlayer.h"

#include "core/bus/Messenger.h"
#include "engine/scene/Controls.h"

namespace vc {

void ClickSoundPlayer::Start() {
    const char* signal = Button::Matches(GameObject()) ? "clicked" : "valueChanged";
    GameObject().Connect(signal, *this, [] { Messenger::Notify(EInteraction::BtnPressed); });
}

} // namespace vc
