#pragma once

// Names cut to the room that the board's panels have for them.

#include "core/Constants.h"
#include "engine/Utf8.h"

namespace vc::ShortName {

inline std::string Cut(std::string_view name, int characters) {
    return Utf8::Substring(name, 0, characters) + "...";
}

/// For one of `panels` panels that stand side by side.
inline std::string ForPanels(const std::string& name, int panels) {
    if (Utf8::Length(name) < Constants::PlayerNameMaxSymbolsCount || panels <= Constants::BoardMinPlayersCount)
        return name;
    const bool isFullRow = panels == Constants::BoardMaxPlayersCount;
    return Cut(name,
               isFullRow ? Constants::PlayerMaxShortenNameSymbolsCount : Constants::PlayerMinShortenNameSymbolsCount);
}

} // namespace vc::ShortName
