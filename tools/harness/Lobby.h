#pragma once

// What a person does in the online lobby of a rig whose menu is loaded.

#include "harness/GameRig.h"

namespace vc::Lobby {

/// Straight there, past the menu's windows and the version check.
void Open(GameRig& rig);
/// It is on top, and the list of rooms has come.
bool IsReady(GameRig& rig);

/// An empty password makes the room public.
void Host(GameRig& rig, std::string_view name, int seats, std::string_view password = {});
/// False if no such room is waiting for players.
bool Join(GameRig& rig, std::string_view name, std::string_view password = {});

} // namespace vc::Lobby
