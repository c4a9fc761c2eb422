#pragma once

// Plane geometry for extruded shapes: closed outlines, their insets and their triangles.

#include <QPointF>
#include <QPolygonF>
#include <array>
#include <vector>

namespace vc {

/// An area with holes. With y up, the rim runs counter-clockwise and the holes clockwise.
struct Outline {
    QPolygonF rim;
    std::vector<QPolygonF> holes;

    /// Sorts closed loops, which may run either way but must not cross, into areas and their holes.
    static std::vector<Outline> FromLoops(std::vector<QPolygonF> loops);

    /// The same points, each moved into the area by `distance`.
    Outline Inset(qreal distance) const;

    /// Counter-clockwise triangles that cover the area.
    std::vector<std::array<QPointF, 3>> Triangles() const;
};

/// Replaces every corner of a closed loop with an arc of `steps` pieces that begins up to `radius` before it.
QPolygonF RoundCorners(const QPolygonF& loop, qreal radius, int steps);

} // namespace vc
