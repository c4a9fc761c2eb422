#pragma once

#include "harness/BoardRig.h"
#include "support/TestGame.h"

#include <set>

namespace vc {

/// The players by their ids.
enum ESeat { Blue, Red, Green, Yellow };

/// A board rig that fails the test if the game has logged an error that the test did not take.
class TestBoard : public BoardRig {
public:
    using BoardRig::BoardRig;
    ~TestBoard() override {
        for (const std::string& error : std::set(Errors().begin(), Errors().end())) ADD_FAILURE() << error;
    }
};

} // namespace vc
