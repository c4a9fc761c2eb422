#pragma once

// A line of either chat, as a receiver shows it. The sender's name comes from the service or the room, which know
// who sent the line; the text is only what was typed, and however it came it styles nothing and breaks no line.

#include "engine/Markup.h"
#include "engine/PlainText.h"

namespace vc {

/// `sender` is ready to show: a name already neutralized, perhaps in its colour.
inline std::string ComposeChatLine(const std::string& sender, std::string_view typed) {
    return "<b>" + sender + "</b> : " + Markup::Neutralize(typed);
}

} // namespace vc
