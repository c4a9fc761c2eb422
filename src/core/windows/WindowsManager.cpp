#include "core/windows/WindowsManager.h"

#include "core/roots/RootBase.h"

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
    if (_navHistory.empty()) OpenStartWindow();
}

// Also run by whoever needs the stack before the manager's own first frame.
void WindowsManager::OpenStartWindow() {
    const std::vector<Window*> windows = GameObject().GetComponentsInChildren<Window>();
    _startWindow = Reference<Window>("startWindow");
    if (!_startWindow && windows.empty()) throw std::logic_error("<b>startWindow</b> can not be equal null");
    if (!_startWindow) _startWindow = windows.front();

    _navHistory = {_startWindow};
    for (Window* window : windows) {
        window->ReadSettings();
        window->Deactivate();
    }
    _startWindow->Open();
    SetUpLayers(*_startWindow);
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
    if (&below == &window) {
        window.MoveOnTop();
        return SetUpLayers(window);
    }
    _navHistory.push_back(&window);
    window.Open();
    if (window.type == Window::EType::Modal) below.Suspend();
    if (window.type == Window::EType::Normal) below.Close();
    SetUpLayers(ActiveWindow());
}

// The entry goes first: handlers of the state change may open or close windows themselves.
void WindowsManager::GoBack() {
    if (_isBlocked || _navHistory.size() <= 1) return;
    Window& closed = *_navHistory.back();
    _navHistory.pop_back();
    closed.Close();
    closed.type == Window::EType::Modal ? ActiveWindow().Restore() : ActiveWindow().Open();
    SetUpLayers(ActiveWindow());
}

void WindowsManager::Clear(Window* window) {
    if (_isBlocked) return;
    for (std::size_t above = _navHistory.size(); above > 1; --above) GoBack();
    OpenWindow(window ? *window : ActiveWindow());
}

void WindowsManager::OpenWindowDelayed(Window& window, float seconds) {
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
    if (window.ShowOverlayLayer && !window.OnTopOfOverlayLayer) _overlayLayerGo.SetAsLastSibling();
}

void WindowsManager::UpdateDimmerLayerState(const Window& window) {
    if (!_dimmerLayerGo) return;
    _dimmerLayerGo.SetActive(window.ShowDimmerLayer);
    if (!window.ShowDimmerLayer) return;
    _dimmerLayerGo.SetAsLastSibling();
    _dimmerLayerGo.SetSiblingIndex(window.GameObject().SiblingIndex());
}

} // namespace vc
