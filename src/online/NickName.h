#pragma once

// The player's name as the others see it.

#include "core/profile/MenuSaveData.h"
#include "engine/Markup.h"
#include "engine/Utf8.h"

namespace vc {

/// A name from the social network can be of any length, and the service takes only so much.
inline constexpr int MaxNickNameLength = 32;

inline std::string NickName() {
    return Markup::Neutralize(Utf8::Substring(MenuSaveData::Settings::PlayerName(), 0, MaxNickNameLength));
}

} // namespace vc
