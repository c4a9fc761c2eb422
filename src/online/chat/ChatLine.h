#pragma once

// A line of either chat, as its sender composes it.

#include "engine/Markup.h"

namespace vc {

inline std::string ComposeChatLine(const std::string& sender, std::string_view typed) {
    return "<b>" + sender + "</b> : " + Markup::Neutralize(typed);
}

} // namespace vc
