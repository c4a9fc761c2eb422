#pragma once

#include "core/BoardBehaviour.h"
#include "core/windows/UI.h"

namespace vc {

/// The base of the two cameras that show the board as a whole. Both hear the bus while they are switched off.
class BoardGlobalCamera : public BoardBehaviour {
public:
    /// No window covers the board, so gestures are meant for the camera.
    static bool IsBoardOnTop() { return UI::IsMainBoardWnd() || UI::IsTurnWnd(); }
};

} // namespace vc
