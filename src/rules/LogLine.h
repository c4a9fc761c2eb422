#pragma once

#include "core/BoardShortcuts.h"
#include "core/localization/Localization.h"

namespace vc {

/// Adds the text of a localisation key, filled with the arguments, to the game log.
template <class... Args> void LogLine(std::string_view key, const Args&... args) {
    BoardShortcuts::SetLogInfo(Localization::GetFormattedText(key, args...));
}

/// The text as markup of a colour such as "#RRGGBBAA".
inline std::string Painted(std::string_view color, std::string_view text) {
    return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

} // namespace vc
