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

void InputState::BeginFrame() {
    _frame = _next;
    _next.keys.reset();
    _next.pressed = _next.released = false;
}

} // namespace vc
