#pragma once

#include "core/bus/Messenger.h"

#include <string>

namespace vc {

/// Prints what the store of the current application holds, as the game's own loaders read it, whenever that may have
/// changed. A process that is killed while it saves can then be checked against what it had stored before: a line
/// is printed only once the store holds what it says. Made before the scene is loaded, it unlocks the store as the
/// scene's root will.
class StoreWitness {
public:
    /// Prints the records as they were found.
    StoreWitness();

    /// Whether a game that can be resumed was found.
    bool FoundGame() const { return _foundGame; }
    /// Prints the records again if a message has been posted since the last call, and they have changed.
    void AfterFrame();

private:
    void Print(const char* label);

    bool _foundGame = false, _posted = false;
    std::string _board, _profile;
    Subscription _messages;
};

} // namespace vc
