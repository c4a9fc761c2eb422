#include "engine/InputState.h"

namespace vc {

void InputState::PressPointer(Vector2 position) {
    _next.position = _next.pressPosition = position;
    _next.pressed = _next.held = true;
}

void InputState::ReleasePointer(Vector2 position) {
    _next.position = position;
    _next.released = _next.released || _next.held;
    _next.held = false;
}

void InputState::TopChanged() {
    if (!_isDelivering && !_hadInput) _pressesFrom = _now + PressHoldOff;
}

void InputState::BeginFrame(double now) {
    _now = now;
    _frame = _next;
    // Code that reads the input acts on it in this frame, and may take a key before anyone else sees it.
    _hadInput = _frame.keys.any() || _frame.pressed || _frame.released;
    _next.keys.reset();
    _next.pressed = _next.released = false;
}

} // namespace vc
