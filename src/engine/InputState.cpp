/*
 * Gathers input in `_next` until `BeginFrame` copies it to `_frame`, which readers then see. It
 * also keeps the areas whose top changed unasked, and tells whether a press there is accepted yet.
 */
#include "engine/InputState.h"

#include <algorithm>

namespace vc {

void InputState::PressPointer(Vector2 position) {
    _next.position = _next.pressPosition = position;
    _next.pressed = _next.held = true;
}

void InputState::ReleasePointer(Vector2 position) {
    _next.position = position;
    // A press and release between two frames leave both flags set, so a quick tap is seen; a
    // release with nothing held sets none.
    _next.released = _next.released || _next.held;
    _next.held = false;
}

void InputState::TopChanged(const std::vector<Rect>& area) {
    if (_isDelivering || _hadInput) return;
    // Old entries go only here, so the queries below compare the time themselves.
    std::erase_if(_changes, [this](const Change& change) { return change.heldUntil <= _now; });
    for (const Rect& part : area) _changes.push_back({part, _now + PressHoldOff});
}

bool InputState::TakesPressAt(Vector2 position) const {
    return std::ranges::none_of(
        _changes, [&](const Change& change) { return change.heldUntil > _now && change.area.Contains(position); });
}

bool InputState::TakesPresses() const {
    return std::ranges::none_of(_changes, [this](const Change& change) { return change.heldUntil > _now; });
}

void InputState::BeginFrame(double now) {
    _now = now;
    _frame = _next;
    // Code that reads the input acts on it in this frame, and may take a key before anyone else sees it.
    _hadInput = _frame.keys.any() || _frame.pressed || _frame.released;
    // Only the momentary parts are cleared; `held` and the positions carry over.
    _next.keys.reset();
    _next.pressed = _next.released = false;
}

} // namespace vc
