/*
 * Lays out each line of text glyph by glyph, stacks the lines around the origin, scales the result
 * to capitals of height 1 and flattens its curves into straight pieces.
 */
#include "engine/mesh/LetterLoops.h"

#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

namespace vc {
namespace {

constexpr qreal PixelSize = 512;
constexpr qreal LineSpacing = 1.45;

QPainterPath PathOfLine(const QRawFont& font, const QString& line) {
    const QList<quint32> glyphs = font.glyphIndexesForString(line);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); pen += advances[i++])
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
    // Centred by the drawn shapes, not by the advances, so blank space at either end does not
    // shift the line.
    return path.translated(-path.boundingRect().center().x(), 0);
}

// Qt's own flattening spends far more points than a sign needs.
std::vector<QPolygonF> Flatten(const QPainterPath& path, int curveSteps) {
    std::vector<QPolygonF> loops;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) loops.emplace_back();
        if (!element.isCurveTo()) {
            loops.back() << element;
            continue;
        }
        // Qt stores a cubic curve as three elements: this one and the next two. The start is the
        // last point already in the loop, so the steps begin at 1 and the index then skips two.
        const QPointF a = loops.back().last(), b = element, c = path.elementAt(i + 1), d = path.elementAt(i + 2);
        for (int step = 1; step <= curveSteps; ++step) {
            const qreal t = qreal(step) / curveSteps, u = 1 - t;
            loops.back() << a * u * u * u + b * 3 * u * u * t + c * 3 * u * t * t + d * t * t * t;
        }
        i += 2;
    }
    return loops;
}

} // namespace

std::optional<std::vector<QPolygonF>> LetterLoops(const QString& text, const QString& fontName, int curveSteps) {
    const QRawFont font(":/assets/Fonts/" + fontName + ".ttf", PixelSize, QFont::PreferNoHinting);
    if (!font.isValid()) return std::nullopt;

    // A font of icons has no capitals; its signs fill the line.
    const qreal capital = font.capHeight() > 0 ? font.capHeight() : font.ascent();
    const QStringList lines = text.split(u'\n');
    QPainterPath path;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Qt's y points down here. A single line gets 0.5, which puts its capitals from -0.5 to
        // 0.5; two lines get -0.225 and 1.225.
        const qreal baseline = 0.5 + LineSpacing * (qreal(i) - qreal(lines.size() - 1) / 2);
        path.addPath(PathOfLine(font, lines[i]).translated(0, baseline * capital));
    }
    // The negative scale turns y up. At least one step is needed, or the end points of curves
    // would be lost.
    return Flatten(QTransform::fromScale(1 / capital, -1 / capital).map(path), std::max(curveSteps, 1));
}

} // namespace vc
