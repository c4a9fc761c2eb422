#pragma once

// Whole files at once.

#include <optional>
#include <string>
#include <string_view>

namespace vc::Files {

/// None for a file that cannot be read, is no plain file or is larger than `maxBytes`; `why` then says which.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string* why = nullptr);

/// Only the user can read the file. On failure, whatever it held before is still there.
[[nodiscard]] bool Write(const std::string& path, std::string_view content);

bool Exists(const std::string& path);

} // namespace vc::Files
