/*
 * Runs the scene's windows as a stack whose last entry is the active window and whose first is the
 * start window. Opening pushes an entry and closes, suspends or leaves the one below according to
 * the new window's type; going back pops it and brings the one below back to match. After each
 * step the shared layers are set for the top window, and the input is told which part of the
 * screen changed. The stack fills itself on first use, so callers need not wait for Start.
 */
#include "core/windows/WindowsManager.h"

#include "core/roots/RootBase.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vc {

void WindowsManager::Awake() {
    Root().windowsManager = this;
    _backgroundLayerGo = Setting<SceneObject>("backgroundLayer");
    _dimmerLayerGo = Setting<SceneObject>("dimmerLayer");
    _overlayLayerGo = Setting<SceneObject>("overlayLayer");
    Expose<SceneObject>("OpenWindow", [this](const SceneObject& object) {
        Window* window = object.GetComponent<Window>();
        if (!window) throw std::invalid_argument(object.Name() + " is no window");
        OpenWindow(*window);
    });
    Expose("GoBack", [this] { GoBack(); });
}

void WindowsManager::Start() {
    BaseBehaviour::Start();
    // ActiveWindow may have filled the stack before this frame; opening the start window again
    // would throw away what was opened since.
    if (_navHistory.empty()) OpenStartWindow();
}

// Also run by whoever needs the stack before the manager's own first frame.
void WindowsManager::OpenStartWindow() {
    const std::vector<Window*> windows = GameObject().GetComponentsInChildren<Window>();
    _startWindow = Reference<Window>("startWindow");
    if (!_startWindow && windows.empty()) throw std::logic_error("<b>startWindow</b> can not be equal null");
    if (!_startWindow) _startWindow = windows.front();

    // Filled before any window opens: Open announces a state, and a handler asking for
    // ActiveWindow would find an empty stack and start all this over.
    _navHistory = {_startWindow};
    for (Window* window : windows) {
        // Settings come first for all windows, as the layers and the stack rely on them even for a
        // window that has not woken. The start window is hidden here too, then opened below.
        window->ReadSettings();
        window->Deactivate();
    }
    _startWindow->Open();
    SetUpLayers(*_startWindow);
    // A new scene has taken the whole screen.
    App().Input().TopChanged();
}

Window& WindowsManager::ActiveWindow() {
    if (_navHistory.empty()) OpenStartWindow();
    return *_navHistory.back();
}

Window* WindowsManager::PreviousActiveWindow() const {
    return _navHistory.size() < 2 ? nullptr : _navHistory[_navHistory.size() - 2];
}

void WindowsManager::OpenWindow(Window& window) {
    if (_isBlocked) return;
    Window& below = ActiveWindow();
    // The top window is not pushed twice; it is only raised again, with no new state or animation.
    if (&below == &window) {
        window.MoveOnTop();
        return SetUpLayers(window);
    }
    const Layers before = ShownLayers();
    // The window below still shows; one that is closed or made inert changes as much as the new one.
    std::vector<Rect> changed;
    // Measured while the lower window still shows, before Close can hide it.
    if (window.type != Window::EType::Additive) changed = below.GameObject().ScreenArea();
    _navHistory.push_back(&window);
    window.Open();
    if (window.type == Window::EType::Modal) below.Suspend();
    if (window.type == Window::EType::Normal) below.Close();
    // Asks for the top again, because a handler of the state change in Open may have changed the
    // stack.
    SetUpLayers(ActiveWindow());
    std::ranges::copy(window.GameObject().ScreenArea(), std::back_inserter(changed));
    NoteChange(changed, before);
}

// The entry goes first: handlers of the state change may open or close windows themselves.
void WindowsManager::GoBack() {
    // The last entry stays, so the stack is never emptied by going back.
    if (_isBlocked || _navHistory.size() <= 1) return;
    Window& closed = *_navHistory.back();
    const Layers before = ShownLayers();
    std::vector<Rect> changed = closed.GameObject().ScreenArea();
    _navHistory.pop_back();
    closed.Close();
    Window& below = ActiveWindow();
    // A modal window only suspended the one below, so making it live again is enough. After the
    // other types it is opened anew, which also sets its state.
    closed.type == Window::EType::Modal ? below.Restore() : below.Open();
    SetUpLayers(below);
    if (closed.type != Window::EType::Additive)
        std::ranges::copy(below.GameObject().ScreenArea(), std::back_inserter(changed));
    NoteChange(changed, before);
}

void WindowsManager::Clear(Window* window) {
    if (_isBlocked) return;
    // The count is taken once, so the loop ends whatever the handlers do. With three entries it
    // goes back twice and leaves the start window.
    for (std::size_t above = _navHistory.size(); above > 1; --above) GoBack();
    // Without a window this passes the active one, which OpenWindow merely raises while setting
    // the layers again.
    OpenWindow(window ? *window : ActiveWindow());
}

void WindowsManager::OpenWindowDelayed(Window& window, float seconds) {
    // The block is checked when the delay ends, not now. The window is captured by reference and
    // must still exist then.
    Invoke(seconds, [this, &window] { OpenWindow(window); });
}

void WindowsManager::GoBackDelayed(float seconds) {
    Invoke(seconds, [this] { GoBack(); });
}

void WindowsManager::SetUpLayers(const Window& window) {
    if (_backgroundLayerGo) _backgroundLayerGo.SetActive(window.ShowBackgroundLayer);
    UpdateDimmerLayerState(window);
    if (!_overlayLayerGo) return;
    _overlayLayerGo.SetActive(window.ShowOverlayLayer);
    // Open has already raised the window, so the overlay must be moved after it to cover it.
    if (window.ShowOverlayLayer && !window.OnTopOfOverlayLayer) _overlayLayerGo.SetAsLastSibling();
}

WindowsManager::Layers WindowsManager::ShownLayers() const {
    const auto shows = [](const SceneObject& layer) { return layer && layer.ActiveSelf(); };
    return {shows(_backgroundLayerGo), shows(_dimmerLayerGo), shows(_overlayLayerGo)};
}

// The dimmer covers the whole screen, and moves beneath whichever modal window is on top.
void WindowsManager::NoteChange(const std::vector<Rect>& area, const Layers& before) const {
    const Layers after = ShownLayers();
    if (before != after || before.dimmer || after.dimmer) return App().Input().TopChanged();
    App().Input().TopChanged(area);
}

void WindowsManager::UpdateDimmerLayerState(const Window& window) {
    if (!_dimmerLayerGo) return;
    _dimmerLayerGo.SetActive(window.ShowDimmerLayer);
    if (!window.ShowDimmerLayer) return;
    // Going last first takes the dimmer out from below the window, which would shift its index.
    // With the dimmer at 2 and the window at 5, the window drops to 4; the dimmer then takes 4 and
    // pushes it back to 5.
    _dimmerLayerGo.SetAsLastSibling();
    _dimmerLayerGo.SetSiblingIndex(window.GameObject().SiblingIndex());
}

} // namespace vc
