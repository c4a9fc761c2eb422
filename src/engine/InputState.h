#pragma once

#include "engine/Math.h"

#include <bitset>

namespace vc {

/// The phone's back key counts as `Escape`.
enum class Key { Escape, F1 };

/// The keys and the pointer (mouse or first finger) as one frame sees them, whatever control is under it.
class InputState {
public:
    bool KeyDown(Key key) const { return _frame.keys[static_cast<int>(key)]; }
    /// `KeyDown` for one asker only: nobody else sees the key in this frame.
    bool TakeKey(Key key) {
        const bool isDown = KeyDown(key);
        _frame.keys.reset(static_cast<int>(key));
        return isDown;
    }
    bool PointerDown() const { return _frame.pressed; }
    bool PointerUp() const { return _frame.released; }
    bool PointerHeld() const { return _frame.held; }
    /// In window pixels from the top left.
    Vector2 PointerPosition() const { return _frame.position; }
    /// Where the latest press began.
    Vector2 PressPosition() const { return _frame.pressPosition; }

    // What the window, or a test, feeds in for the next frame.
    void PressKey(Key key) { _next.keys.set(static_cast<int>(key)); }
    void MovePointer(Vector2 position) { _next.position = position; }
    void PressPointer(Vector2 position);
    void ReleasePointer(Vector2 position);

    void BeginFrame();

private:
    struct Snapshot {
        std::bitset<2> keys;
        bool pressed = false, released = false, held = false;
        Vector2 position, pressPosition;
    };

    Snapshot _frame, _next;
};

} // namespace vc
