#pragma once

// Where the keys go in either chat.

#include "core/utils/UIUtils.h"

namespace vc {

/// The input has the keys exactly while its panel is open wide and in view: the panel is opened to write in it, so what
/// is typed at once must reach the input, and once the panel is shut or hidden what is typed must not go into the
/// unseen input, whose return key would send it.
inline void GiveChatInputTheKeys(const SceneObject& input, bool isPanelWide) {
    if (isPanelWide) return UIUtils::SetSelectedUIObject(input);
    if (input.Get<bool>("activeFocus")) UIUtils::SetSelectedUIObject({});
}

} // namespace vc
