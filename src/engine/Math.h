#pragma once

// Vectors and rotations. Space is right-handed with y up; an unturned object faces -z.

#include <cmath>

namespace vc {

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

struct Vector2 {
    float x = 0, y = 0;

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }

    float Length() const { return std::sqrt(x * x + y * y); }
    Vector2 Normalized() const { return Length() > 0 ? *this * (1 / Length()) : Vector2{}; }
};

/// A part of the screen, in window pixels from the top left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

/// Wider than any screen.
inline constexpr Rect Everywhere{-1e9f, -1e9f, 2e9f, 2e9f};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const { return Length() > 0 ? *this * (1 / Length()) : Vector3{}; }
};

inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Forward{0, 0, -1};

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

/// The point a share `t` of the way from `a` to `b`; `t` is held within 0..1.
template <class T> constexpr T Lerp(T a, T b, float t) {
    return t >= 1 ? b : a + (b - a) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

struct Quaternion {
    float w = 1, x = 0, y = 0, z = 0;

    /// From degrees about x, y and z, as a node's `eulerRotation`.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns `Forward` into `direction`, staying upright.
    static Quaternion LookRotation(Vector3 direction);

    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {w, -x, -y, -z}; }

    friend constexpr bool operator==(Quaternion, Quaternion) = default;
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion rotation, Vector3 v);
};

/// Turns the short way; `t` is held within 0..1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);

} // namespace vc
