#pragma once

// Text operations that work on characters, never on bytes. All strings of the program are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace vc::Utf8 {

int Length(std::string_view text);
/// Up to `count` characters, starting at character `first`; a negative count takes all the rest.
std::string Substring(std::string_view text, int first, int count = -1);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
/// Cuts at every one of the (ASCII) `separators`, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

} // namespace vc::Utf8
