#pragma once

// The game's rich text: `<b>…</b>` and `<color=#RRGGBB[AA]>…</color>`. Everything else is shown as typed.

#include <string>
#include <string_view>

namespace vc::Markup {

/// The text as the toolkit's styled text: the two tags translated and balanced, all else escaped.
std::string ToStyledText(std::string_view text);

/// Makes typed text safe to put between tags, by turning its angle brackets into look-alikes.
std::string Neutralize(std::string_view text);

} // namespace vc::Markup
