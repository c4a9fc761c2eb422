#pragma once

#include "engine/Math.h"

#include <bitset>
#include <utility>
#include <vector>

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

    /// How long after an unasked change of what lies on top a press is still taken for one aimed at what lay there.
    /// A person presses a good quarter of a second after what they saw, and a closing window fades out for a while.
    static constexpr double PressHoldOff = 0.5;
    /// What lies on top of `area` has changed: a window or a sheet opened or closed there. Unless the player's own
    /// input changed it, presses within it are dropped for a moment, since they were meant for what was there before.
    /// A press elsewhere goes on to what it was aimed at, which has not changed.
    void TopChanged(const std::vector<Rect>& area = {Everywhere});
    /// Whether a press that comes now at `position` may reach anything; on the frames' time.
    bool TakesPressAt(Vector2 position) const;
    /// Whether a press that comes now may reach anything wherever it lands.
    bool TakesPresses() const;
    /// The window hands the player's input to the toolkit within one of these, so that what the input changes at
    /// once counts as the player's doing.
    class Delivery {
    public:
        explicit Delivery(InputState& input) : _input(input), _outer(std::exchange(input._isDelivering, true)) {}
        Delivery(const Delivery&) = delete;
        ~Delivery() { _input._isDelivering = _outer; }

    private:
        InputState& _input;
        bool _outer;
    };

    /// `now` is the frames' unscaled time.
    void BeginFrame(double now);

private:
    struct Snapshot {
        std::bitset<2> keys;
        bool pressed = false, released = false, held = false;
        Vector2 position, pressPosition;
    };

    /// A part of the screen that changed by itself, and until when presses there are dropped.
    struct Change {
        Rect area;
        double heldUntil;
    };

    Snapshot _frame, _next;
    bool _hadInput = false, _isDelivering = false;
    double _now = 0;
    std::vector<Change> _changes;
};

} // namespace vc
