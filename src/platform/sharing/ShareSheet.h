#pragma once

#include <string>

namespace vc {

/// Shows a saved picture with its caption, and hands it to the desktop at the player's wish.
class ShareSheet {
public:
    void ShareImage(const std::string& path, const std::string& subject, const std::string& text) const;
};

} // namespace vc
