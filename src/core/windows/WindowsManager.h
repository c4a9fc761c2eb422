#pragma once

#include "core/windows/Window.h"

namespace vc {

/// A scene's stack of windows, with the background, the dimmer and the overlay that go with the top one.
/// Scenes reach it with `Scene.sendUpwards("OpenWindow", window)` and `Scene.sendUpwards("GoBack")`.
class WindowsManager : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override;

    // While the manager is blocked, these three do nothing.
    void OpenWindow(Window& window);
    void GoBack();
    /// Goes back to the start window, then opens `window` if there is one.
    void Clear(Window* window = nullptr);

    void OpenWindowDelayed(Window& window, float seconds);
    void GoBackDelayed(float seconds);

    void BlockWindow() { _isBlocked = true; }
    void UnblockWindow() { _isBlocked = false; }
    bool IsBlocked() const { return _isBlocked; }

    Window& ActiveWindow();
    /// Null when only the start window is open.
    Window* PreviousActiveWindow() const;
    bool IsStartWindow() { return &ActiveWindow() == _startWindow; }

    /// Shows the dimmer directly beneath `window`, or hides it, as the window asks.
    void UpdateDimmerLayerState(const Window& window);

private:
    /// Which of the layers show, to tell whether a change of the stack moved them.
    struct Layers {
        bool background, dimmer, overlay;
        friend bool operator==(const Layers&, const Layers&) = default;
    };

    void OpenStartWindow();
    void SetUpLayers(const Window& window);
    Layers ShownLayers() const;
    /// Tells the input where the screen changed: `area`, or all of it where a layer came, went or moved.
    void NoteChange(const std::vector<Rect>& area, const Layers& before) const;

    Window* _startWindow = nullptr;
    SceneObject _backgroundLayerGo, _dimmerLayerGo, _overlayLayerGo;
    std::vector<Window*> _navHistory;
    bool _isBlocked = false;
};

} // namespace vc
