#pragma once

#include "engine/Event.h"

#include <string>

namespace vc {

/// Hands links and files to the programs of the user's desktop.
class Desktop {
public:
    /// A desktop that is not real opens nothing, which suits tests and tools.
    explicit Desktop(bool isReal) : _isReal(isReal) {}

    /// A link, or the absolute path of a file. Tells the player when it is unset or nothing can open it.
    void Open(const std::string& target);

    Event<const std::string&> OnOpened;

private:
    bool _isReal;
};

} // namespace vc
