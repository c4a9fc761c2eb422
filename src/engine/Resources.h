#pragma once

// The scenes and assets that are built into the program.

#include <string>
#include <string_view>

namespace vc::Resources {

/// Makes the built-in files and the engine's QML types available. Calling it again does nothing.
void Register();

/// The content of a file below assets/, such as "Localization/English.txt". An absent one is an error.
std::string Load(std::string_view path);

} // namespace vc::Resources
