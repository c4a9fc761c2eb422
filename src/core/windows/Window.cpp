/*
 * Carries out what the windows manager decides for a single window: reading its scene settings,
 * showing, hiding, and making it inert or live again. Opening and restoring also set the UI state,
 * while closing leaves that to the window that comes next.
 */
#include "core/windows/Window.h"

#include "engine/EnumName.h"
#include "engine/scene/Animator.h"

#include <stdexcept>

namespace vc {

void Window::ReadSettings() {
    // Both Awake and the manager call this, so the flag lets only the first call through.
    if (std::exchange(_settingsRead, true)) return;
    const SceneObject& window = GameObject();
    const auto kind = EnumFromName<EType>(window.Get<std::string>("type"));
    const auto state = UI::StateNamed(window.Get<std::string>("uiState"));
    if (!kind || !state) throw std::invalid_argument("The window " + window.Name() + " has an unknown type or uiState");

    type = *kind;
    uiState = *state;
    ShowBackgroundLayer = window.Get<bool>("showBackgroundLayer");
    ShowDimmerLayer = window.Get<bool>("showDimmerLayer");
    ShowOverlayLayer = window.Get<bool>("showOverlayLayer");
    OnTopOfOverlayLayer = window.Get<bool>("aboveOverlayLayer");
    if (ShowDimmerLayer && type != EType::Modal) {
        ShowDimmerLayer = false;
        App().Log().Warning("Only modal windows can use dimmer screen.");
    }
}

void Window::Open() {
    UI::SetState(uiState);
    MoveOnTop();
    Animate(true);
}

void Window::Suspend() {
    CanvasGroup(GameObject()).SetInteractable(false);
}

// The counterpart of Suspend: the window was never hidden, so no opening animation is played.
void Window::Restore() {
    UI::SetState(uiState);
    CanvasGroup(GameObject()).SetInteractable(true);
    MoveOnTop();
}

void Window::Deactivate() {
    // Puts the animator into its hidden state first, so that the window does not come back half
    // open when it is activated again.
    if (Animator::Matches(GameObject())) {
        Animator(GameObject()).SetBool("IsOpened", false);
        Animator(GameObject()).Play("Hidden");
    }
    GameObject().SetActive(false);
}

// A closing window is inert at once, so that a double tap cannot reach its buttons a second time.
void Window::Animate(bool opened) {
    CanvasGroup(GameObject()).SetInteractable(opened);
    const Animator animator(GameObject());
    // Without an enabled animator nothing would act on IsOpened, so the object is switched
    // directly.
    if (!Animator::Matches(animator) || !animator.IsEnabled()) return GameObject().SetActive(opened);
    // Comes before the flag, since an inactive object does not animate. On closing, the object is
    // left active so that the animation can be seen.
    if (opened) GameObject().SetActive(true);
    animator.SetBool("IsOpened", opened);
}

} // namespace vc
