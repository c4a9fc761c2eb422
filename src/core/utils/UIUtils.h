#pragma once

#include "engine/Picture.h"
#include "engine/scene/Controls.h"

namespace vc::UIUtils {

/// Gives a control the input focus; an empty handle takes it away.
void SetSelectedUIObject(const SceneObject& object);

/// No picture for bytes that are empty, damaged or too large.
std::optional<Picture> ConvertByteToSprite(std::span<const std::uint8_t> bytes);

/// Scrolls so that item 0 is at the top and the last of `childCount` items at the bottom.
void MoveVerticallyToItem(const ScrollRect& scroll, int itemIndex, int childCount);

} // namespace vc::UIUtils
