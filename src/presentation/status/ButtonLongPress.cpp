/*
 * Uses the running timer as its only state: a press starts it, and leaving the button cancels it.
 */
#include "presentation/status/ButtonLongPress.h"

namespace vc {

void ButtonLongPress::Awake() {
    GameObject().Connect("pressed", *this, [this] { OnPointerDown(); });
    GameObject().Connect("clicked", *this, [this] { OnPointerUp(); });
    Expose("OnPointerExit", [this] { OnPointerExit(); });
}

void ButtonLongPress::OnPointerDown() {
    _hold.Cancel();
    _hold = Invoke(HoldTime, [this] {
        if (Button(GameObject()).IsUsable()) onLongPress.Raise();
    });
}

void ButtonLongPress::OnPointerUp() {
    // No timer is running once the hold has fired or the pointer has left, so this release is not
    // a click.
    if (!_hold.IsRunning()) return;
    _hold.Cancel();
    onClick.Raise();
}

void ButtonLongPress::OnPointerExit() {
    _hold.Cancel();
}

} // namespace vc
