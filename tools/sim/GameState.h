#pragma once

// The live game of the current application, read from its managers and not through the save's own code.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace vc::GameState {

/// The current player, the players still in the game and the ownable squares.
nlohmann::ordered_json Summary();
/// The summary with all else that two copies of one game must agree on.
nlohmann::ordered_json Complete();
/// Empty when the two are equal.
std::string Difference(const nlohmann::ordered_json& expected, const nlohmann::ordered_json& actual);

/// What is wrong, of the things that must hold at every change of player.
std::vector<std::string> BrokenInvariants();

} // namespace vc::GameState
