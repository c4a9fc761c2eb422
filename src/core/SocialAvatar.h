#pragma once

// The player's picture from the social login, kept in App().State so that it outlives the menu.

#include <string>

namespace vc {

struct SocialAvatar {
    /// Empty while nobody is logged in.
    std::string Png;
};

} // namespace vc
