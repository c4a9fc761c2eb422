/*
 * Queues gestures as strokes and makes at most one of them per call of Move, waiting after each
 * for as long as it asks. Public gestures only add to the queue, so the state of the screen is
 * mostly judged when a stroke runs.
 */
#include "sim/Hands.h"

namespace vc {

bool Hands::Move() {
    const double now = App().Time().UnscaledNow();
    if (now < _busyUntil) return true;
    if (_strokes.empty()) return false;
    // Taken off the queue before it runs, so that an action may add strokes of its own.
    const Stroke stroke = std::move(_strokes.front());
    _strokes.pop_front();
    _busyUntil = now + stroke.thenWait;
    stroke.action();
    return true;
}

void Hands::Rest(float seconds) {
    Add([] {}, seconds);
}

void Hands::Press(const SceneObject& control, float holdSeconds) {
    Add([=, this] { Grab(control); }, holdSeconds);
    Add([this] { LetGo(); });
}

void Hands::Slide(const Slider& slider, float value) {
    Add([=] {
        if (slider && slider.IsUsable()) slider.SetValue(value);
    });
}

void Hands::Drag(const SceneObject& item, const SceneObject& target) {
    // From the middle of the list, since without a window its items are not laid out.
    const Vector2 from = _rig.CentreOf(item.Parent()), to = _rig.CentreOf(target);
    Add([=, this] {
        // Pressing at the target's height makes the drag purely sideways.
        App().Input().PressPointer({from.x, to.y});
        Grab(item);
    });
    Add([=] { App().Input().MovePointer(to); });
    Add([=, this] {
        App().Input().ReleasePointer(to);
        LetGo();
    });
}

void Hands::PressEscape() {
    Add([] { App().Input().PressKey(Key::Escape); });
}

void Hands::TapBoard(Vector2 point) {
    Add([=, this] {
        if (UI::IsMainBoardWnd() || UI::IsTurnWnd()) _rig.Find("BoardGestures").Call("tapped", {point});
    });
}

void Hands::Swipe(Vector2 from, Vector2 to) {
    Add([=] { App().Input().PressPointer(from); });
    Add([=] { App().Input().ReleasePointer(to); });
}

void Hands::Grab(const SceneObject& control) {
    if (!control || !Selectable(control).IsUsable()) return;
    _held = control;
    _rig.BeginPress(control);
}

void Hands::LetGo() {
    // The exchange empties _held, so a control is let go once.
    _rig.EndPress(std::exchange(_held, {}));
}

} // namespace vc
