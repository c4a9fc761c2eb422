/*
 * Maps between window pixels and the world, flipping y because it grows downwards in the window.
 */
#include "engine/scene/Camera.h"

#include "engine/Application.h"

#include <numbers>

namespace vc {

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector2 offset = point - App().ScreenSize() * 0.5f;
    return {Position(), Rotation() * Vector3{offset.x, -offset.y, -FocalLength()}.Normalized()};
}

Vector2 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 seen = Rotation().Inverse() * (point - Position());
    return App().ScreenSize() * 0.5f + Vector2{seen.x, -seen.y} * (FocalLength() / -seen.z);
}

float Camera::FocalLength() const {
    // Dividing by 360 halves the angle and turns it into radians: 90 degrees on 800 pixels gives
    // 400.
    return App().ScreenSize().y / 2 / std::tan(Get<float>("fieldOfView") * std::numbers::pi_v<float> / 360);
}

} // namespace vc
