/*
 * Passes focus, picture and scrolling requests on to the engine, turning an item's index into a
 * scroll position.
 */
#include "core/utils/UIUtils.h"

#include "engine/Application.h"

namespace vc::UIUtils {

void SetSelectedUIObject(const SceneObject& object) {
    App().SetFocus(object);
}

std::optional<Picture> ConvertByteToSprite(std::span<const std::uint8_t> bytes) {
    return Picture::Decode(bytes);
}

void MoveVerticallyToItem(const ScrollRect& scroll, int itemIndex, int childCount) {
    // Item 2 of 5 gives 2 / 4 = 0.5; a list of one or none gives 0, which avoids dividing by zero.
    const float share = childCount > 1 ? static_cast<float>(itemIndex) / static_cast<float>(childCount - 1) : 0;
    scroll.SetVerticalNormalizedPosition(1 - share);
}

} // namespace vc::UIUtils
