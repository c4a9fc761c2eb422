#pragma once

#include <string>
#include <vector>

class QQuickWindow;

namespace vc {

/// The visible texts that are cut off, run out of their own box or of the panel that they stand on, or
/// leave the screen. A text that may be cut says so with `property bool mayElide: true`.
std::vector<std::string> FindSpoiltTexts(const QQuickWindow& window);

} // namespace vc
