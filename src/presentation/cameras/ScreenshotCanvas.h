#pragma once

#include "engine/scene/SceneObject.h"

namespace vc {

/// A handle to the blurred picture that stands in for the 3D board; see scenes/board/cameras/FrozenBoard.qml.
class ScreenshotCanvas : public SceneObject {
public:
    ScreenshotCanvas() = default;
    explicit ScreenshotCanvas(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject& object) { return object.Has("pictureSize"); }

    /// Has the global camera's view drawn once more, into a picture of `screen` times `quality`. False for a screen
    /// without an area.
    bool TakeScreenshotFromCamera(Vector2 screen, float quality) const {
        if (screen.x < 1 || screen.y < 1) return false;
        const Vector2 size = screen * Clamp01(quality);
        Set("pictureSize", Vector2{std::trunc(size.x), std::trunc(size.y)});
        return true;
    }
};

} // namespace vc
