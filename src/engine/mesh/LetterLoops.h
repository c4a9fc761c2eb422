#pragma once

// Text as closed loops of straight pieces.

#include <QPolygonF>
#include <QString>
#include <optional>
#include <vector>

namespace vc {

/// The loops of centred lines of text in a font of assets/Fonts, with y up and capitals 1 high. Nothing if there is
/// no such font.
std::optional<std::vector<QPolygonF>> LetterLoops(const QString& text, const QString& fontName, int curveSteps);

} // namespace vc
