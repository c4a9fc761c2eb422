#pragma once

#include "harness/GameRig.h"

#include <deque>

namespace vc {

/// Carries out gestures that take time, a stroke at a time, so that other clients can run meanwhile.
class Hands {
public:
    explicit Hands(GameRig& rig) : _rig(rig) {}

    /// Makes the stroke that is due, if any. False once nothing is left to do.
    bool Move();

    void Rest(float seconds);
    /// Does nothing if the control is no longer usable when its turn comes.
    void Press(const SceneObject& control, float holdSeconds = 0);
    void Slide(const Slider& slider, float value);
    void Drag(const SceneObject& item, const SceneObject& target);
    void PressEscape();
    /// In window pixels, beside any control.
    void TapBoard(Vector2 point);
    void Swipe(Vector2 from, Vector2 to);

private:
    struct Stroke {
        std::function<void()> action;
        float thenWait = 0;
    };

    void Add(std::function<void()> action, float thenWait = 0) { _strokes.push_back({std::move(action), thenWait}); }
    void Grab(const SceneObject& control);
    void LetGo();

    GameRig& _rig;
    std::deque<Stroke> _strokes;
    SceneObject _held;
    double _busyUntil = 0;
};

} // namespace vc
