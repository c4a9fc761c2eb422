#pragma once

#include "core/BaseBehaviour.h"
#include "core/windows/UI.h"

namespace vc {

/// One window of a scene's stack; see scenes/controls/GameWindow.qml for its settings.
class Window : public BaseBehaviour {
public:
    /// What becomes of the window below: closed, left alone, or shown but inert.
    enum class EType { Normal, Additive, Modal };

    /// Reads the scene's settings. The stack calls it for all its windows, also those that never woke.
    virtual void ReadSettings();
    void Awake() override { ReadSettings(); }

    void Open();
    void Close() { Animate(false); }
    void MoveOnTop() { GameObject().SetAsLastSibling(); }
    void Suspend();
    void Restore();
    void Deactivate();

    EType type = EType::Normal;
    UI::EState uiState = UI::EState::None;
    bool ShowBackgroundLayer = false;
    bool ShowDimmerLayer = false;
    bool ShowOverlayLayer = false;
    bool OnTopOfOverlayLayer = false;

private:
    void Animate(bool opened);

    bool _settingsRead = false;
};

} // namespace vc
