#pragma once

#include "engine/Application.h"

namespace vc {

/// Points the options at the user's standard folders: the preferences and the services' files in the
/// data folder, and the overriding settings in the configuration folder. Trouble goes to the options' log.
void UseUserFolders(ApplicationOptions& options);

/// The store of preferences that the game keeps in a data folder.
std::shared_ptr<Preferences> OpenPreferences(const std::string& dataFolder);

} // namespace vc
