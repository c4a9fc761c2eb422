/*
 * Walks through a window's items and describes every visible text that does not fit. Check
 * descends through the children, and FaultOf tests each text first against its own box and then,
 * climbing its parents, against its panel and the screen. A text is reported with the first fault
 * found.
 */
#include "tour/TextCheck.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace vc {
namespace {

constexpr qreal Slack = 2;

// Read as properties by name, since the class behind Text is not part of Qt's public interface.
QSizeF ContentSize(const QQuickItem& text) {
    return {text.property("contentWidth").toReal(), text.property("contentHeight").toReal()};
}

/// The part of the screen that the letters span from left to right, at the height of their middle.
QRectF Span(const QQuickItem& text) {
    const qreal spare = text.width() - ContentSize(text).width();
    const int alignment = text.property("effectiveHorizontalAlignment").toInt();
    // With a width of 100 and letters spanning 60, they begin at 40 if aligned right and at 20 if
    // centred.
    const qreal left = alignment == Qt::AlignRight ? spare : alignment == Qt::AlignHCenter ? spare / 2 : 0;
    return text.mapRectToScene(QRectF(left + Slack, text.height() / 2, ContentSize(text).width() - 2 * Slack, 1));
}

// Fully transparent rectangles only serve the layout and do not count.
bool IsPanel(const QQuickItem& item) {
    return item.inherits("QQuickRectangle") && item.property("color").value<QColor>().alpha() > 0;
}

// Returns null if the text is fine.
const char* FaultOf(const QQuickItem& text) {
    if (text.property("truncated").toBool() && !text.property("mayElide").toBool()) return "is cut off";
    // A line's box is taller than its letters, so a single one may stand in a lower box.
    const bool tooHigh = text.property("lineCount").toInt() > 1 && ContentSize(text).height() > text.height() + Slack;
    if (ContentSize(text).width() > text.width() + Slack || tooHigh) return "runs out of its box";

    const QRectF span = Span(text);
    bool onPanel = false;
    for (const QQuickItem* above = text.parentItem(); above; above = above->parentItem()) {
        // What runs beyond a clipping parent is not drawn, as in a scrolled list, so nothing
        // further up is tested.
        if (above->clip()) return nullptr;
        const QRectF box = above->mapRectToScene(above->boundingRect());
        // The item without a parent is the window's content item, whose box is the screen.
        if (!above->parentItem()) return box.contains(span) ? nullptr : "leaves the screen";
        // Only the nearest panel behind the letters counts. The climb goes on after it, to look
        // for clipping and the edge of the screen.
        if (onPanel || !IsPanel(*above) || !box.intersects(span)) continue;
        if (span.left() < box.left() || span.right() > box.right()) return "runs out of its panel";
        onPanel = true;
    }
    return nullptr;
}

void Check(const QQuickItem& item, std::vector<std::string>& faults) {
    // Leaves out the children too, as they are hidden or faded along with their parent.
    if (!item.isVisible() || item.opacity() < 0.5) return;
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty())
        if (const char* fault = FaultOf(item))
            faults.push_back("\"" + item.property("text").toString().toStdString() + "\" " + fault);
    for (const QQuickItem* child : item.childItems()) Check(*child, faults);
}

} // namespace

std::vector<std::string> FindSpoiltTexts(const QQuickWindow& window) {
    std::vector<std::string> faults;
    Check(*window.contentItem(), faults);
    return faults;
}

} // namespace vc
