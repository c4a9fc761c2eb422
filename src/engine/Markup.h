#pragma once

// The game's rich text: `<b>…</b>` and `<color=#RRGGBB[AA]>…</color>`. Everything else is shown as typed.

#include <string>
#include <string_view>

namespace vc::Markup {

/// The text as the toolkit's styled text: the two tags translated and balanced, all else escaped.
std::string ToStyledText(std::string_view text);

/// Makes typed text, or a name from another device, safe to show or to put between tags: its angle brackets become
/// look-alikes, and what would break its line or turn its direction a space.
std::string Neutralize(std::string_view text);

} // namespace vc::Markup
