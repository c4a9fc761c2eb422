/*
 * Paints small vector portraits and returns them as PNG bytes. `Draw` picks a row of the table,
 * scales the painter so that the helpers can use fixed canvas coordinates, and paints from back to
 * front: hair, shirt, then face.
 */
#include "platform/social/Portraits.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace vc::Portraits {
namespace {

enum class EHair { Short, Long, Bun, Curls };

struct Look {
    QRgb background, skin, hair, shirt;
    EHair style;
};

// Add new rows at the end: `SocialClient` stores a portrait as its index here. The colours have no
// alpha, which QColor ignores when given a QRgb.
constexpr Look Looks[] = {
    {0xBFE6F5, 0xF6CBA5, 0x5B3A29, 0xE8604C, EHair::Short}, {0xFFE3A3, 0xF9D7BC, 0xC8562B, 0x2A9D8F, EHair::Long},
    {0xD6EFC7, 0x9A6544, 0x241C1A, 0xF4A62A, EHair::Curls}, {0xF8D3E0, 0xE2AE80, 0x2F2A3A, 0x5B6FD6, EHair::Bun},
    {0xDCD5F7, 0xF3C9A8, 0xD9D9DE, 0x3C8D5A, EHair::Curls},
};

// Everything is drawn on a square of 100 by 100.
constexpr double Canvas = 100;
constexpr QRgb Ink = 0x33272A;

// The brush stays set afterwards, and `DrawHairBehind` draws its other shapes with it.
void Oval(QPainter& painter, QRgb colour, double x, double y, double radiusX, double radiusY) {
    painter.setBrush(QColor(colour));
    painter.drawEllipse(QPointF(x, y), radiusX, radiusY);
}

void DrawHairBehind(QPainter& painter, const Look& look) {
    Oval(painter, look.hair, 50, 40, 25, 24);
    if (look.style == EHair::Long) painter.drawRoundedRect(QRectF(23, 30, 54, 50), 16, 16);
    if (look.style == EHair::Bun) Oval(painter, look.hair, 50, 14, 10, 9);
    if (look.style != EHair::Curls) return;
    for (const QPointF curl : {QPointF(27, 40), {31, 26}, {43, 18}, {57, 18}, {69, 26}, {73, 40}})
        painter.drawEllipse(curl, 9, 9);
}

void DrawFace(QPainter& painter, const Look& look) {
    // The neck comes first, so that the face covers its upper part.
    Oval(painter, QColor(look.skin).darker(110).rgb(), 50, 74, 9, 10);
    Oval(painter, look.skin, 50, 49, 22, 24);
    Oval(painter, look.hair, 43, 29, 15, 8);
    Oval(painter, look.hair, 62, 30, 10, 7);
    for (const double x : {41, 59}) Oval(painter, Ink, x, 49, 2.3, 2.9);
    // Set only now, since the ovals must have no outline.
    painter.setPen(QPen(QColor(Ink), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree anticlockwise from three o'clock, so 205 to 335 degrees
    // passes the bottom of the ellipse and makes a smile.
    painter.drawArc(QRectF(42, 52, 16, 12), 205 * 16, 130 * 16);
}

} // namespace

int Count() {
    return std::size(Looks);
}

std::string Draw(int index, int size) {
    // An index out of range gives the nearest portrait: with five rows, 9 becomes 4.
    const Look& look = Looks[std::clamp(index, 0, Count() - 1)];
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(look.background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Canvas, size / Canvas);
    painter.setPen(Qt::NoPen);
    DrawHairBehind(painter, look);
    // Centred below the canvas: it spans 76 to 130, and only the part down to 100 shows.
    Oval(painter, look.shirt, 50, 103, 36, 27);
    DrawFace(painter, look);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data().toStdString();
}

} // namespace vc::Portraits
