/*
 * Keeps a view made of a ground focus, a distance and a rotation, and derives the camera's place
 * from it. Gestures change the focus at once, but zooming sets just a wanted distance, which
 * LateUpdate approaches frame by frame together with the upright rotation. Drags within a frame
 * are summed for Glide, which turns them into a speed and spends that speed after the finger is
 * lifted. TakeOverFrom gives the view its starting values.
 */
#include "presentation/cameras/BoardTouchCamera.h"

#include <algorithm>
#include <numbers>

namespace vc {
namespace {

constexpr float NearestDistance = 55, FarthestDistance = 400;
/// A nearer view draws back to this when the camera takes over, which also shows that something has changed.
constexpr float LeastFirstDistance = 150;
/// In degrees below the horizon.
constexpr float NearestPitch = 33, FarthestPitch = 52;
/// How far the focus may stray from the middle of the board.
constexpr float Reach = 110;

// Rates, by the second.
constexpr float Easing = 9, Braking = 5, VelocityAveraging = 20;

/// The share of a gap that closes in `seconds`.
float ShareClosed(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

// Halfway between the limits, at 227.5, the pitch is 42.5 degrees.
float PitchAt(float distance) {
    return Lerp(NearestPitch, FarthestPitch, (distance - NearestDistance) / (FarthestDistance - NearestDistance));
}

/// The turn about y, a multiple of 90 degrees, that looks most nearly in `direction`.
float NearestHeading(Vector3 direction) {
    return 90 * std::round(std::atan2(-direction.x, -direction.z) / (std::numbers::pi_v<float> / 2));
}

} // namespace

void BoardTouchCamera::Awake() {
    Expose<Vector2>("DragTo", [this](Vector2 point) { DragTo(point); });
    Expose("EndDrag", [this] { _finger.reset(); });
    Expose<bool>("Pinching", [this](bool pinching) { _pinching = pinching; });
    Expose<float>("Zoom", [this](float factor) { Zoom(factor); });
}

void BoardTouchCamera::TakeOverFrom(const Camera& other) {
    const Ray sight = other.ScreenPointToRay(App().ScreenSize() * 0.5f);
    const Vector3 focus = sight.GroundPoint().value_or(Vector3{});
    _view = {focus, Distance(focus, sight.origin), other.Rotation()};
    // Taking over at distance 80 aims for 150, while the view itself still starts at 80.
    _wantedDistance = std::clamp(_view.distance, LeastFirstDistance, FarthestDistance);
    _heading = NearestHeading(sight.direction);
    _velocity = {};
    Place();
}

void BoardTouchCamera::SetResponsive(bool responsive) {
    _responsive = responsive;
    if (responsive) return;
    _finger.reset();
    _velocity = {};
}

void BoardTouchCamera::DragTo(Vector2 point) {
    if (!_responsive) return;
    const Camera camera(GameObject());
    // The first point of a drag has no predecessor and serves as both ends, so touching down moves
    // nothing.
    const auto from = camera.ScreenPointToRay(_finger.value_or(point)).GroundPoint();
    const auto to = camera.ScreenPointToRay(point).GroundPoint();
    _finger = point;
    // A point above the horizon meets no ground. The finger is still remembered, so the drag
    // resumes from there without a jump.
    if (!from || !to) return;
    MoveFocus(*from - *to);
    _draggedThisFrame = _draggedThisFrame + (*from - *to);
}

void BoardTouchCamera::Zoom(float factor) {
    if (_responsive && factor > 0)
        _wantedDistance = std::clamp(_wantedDistance / factor, NearestDistance, FarthestDistance);
}

void BoardTouchCamera::LateUpdate() {
    const float seconds = App().Time().UnscaledDelta();
    // Glide divides by the frame's length, so an empty frame has to stop here.
    if (seconds <= 0) return;
    Glide(seconds);
    const float share = ShareClosed(Easing, seconds);
    // The pitch follows the wanted distance, not the current one, so tilt and zoom ease towards
    // the same end.
    const Quaternion upright =
        Quaternion::AngleAxis(_heading, Up) * Quaternion::AngleAxis(-PitchAt(_wantedDistance), Right);
    _view.distance = Lerp(_view.distance, _wantedDistance, share);
    _view.rotation = Slerp(_view.rotation, upright, share);
    Place();
}

void BoardTouchCamera::Glide(float seconds) {
    // Emptied each frame: a finger that rests before lifting averages the speed down towards zero,
    // and the view hardly glides on.
    const Vector3 dragged = std::exchange(_draggedThisFrame, {});
    if (_finger) {
        _velocity = Lerp(_velocity, dragged * (1 / seconds), ShareClosed(VelocityAveraging, seconds));
    } else {
        MoveFocus(_velocity * seconds);
        _velocity = Lerp(_velocity, Vector3{}, ShareClosed(Braking, seconds));
    }
}

void BoardTouchCamera::MoveFocus(Vector3 shift) {
    const Vector3 focus = _view.focus + shift;
    _view.focus = {std::clamp(focus.x, -Reach, Reach), 0, std::clamp(focus.z, -Reach, Reach)};
}

void BoardTouchCamera::Place() const {
    // Steps back from the focus along the line of sight, which keeps the focus in the middle of
    // the screen.
    GetTransform().SetPosition(_view.focus - _view.rotation * Forward * _view.distance);
    GetTransform().SetRotation(_view.rotation);
}

} // namespace vc
