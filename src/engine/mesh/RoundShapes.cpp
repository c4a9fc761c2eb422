/*
 * Turns a profile about the y axis. Each subclass supplies its Profile, and Form makes a ring from
 * each of its points, joins the rings with a skin and closes the cuts of a partial sweep. Profile
 * points on the axis shrink their ring to a single point, whose empty triangles AddTriangle drops.
 */
#include "engine/mesh/RoundShapes.h"

#include "engine/mesh/CutCorners.h"
#include "engine/mesh/Polyhedron.h"

#include <QtMath>

namespace vc {
namespace {

constexpr int MostVisibleFacets = 6;

// Includes both ends, so it returns steps + 1 points; `steps` must be at least 1.
QPolygonF Arc(QPointF centre, qreal radius, qreal fromDegrees, qreal toDegrees, int steps) {
    QPolygonF arc;
    for (int step = 0; step <= steps; ++step) {
        const qreal angle = qDegreesToRadians(fromDegrees + (toDegrees - fromDegrees) * step / steps);
        arc << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return arc;
}

} // namespace

bool RoundShape::IsFaceted() const {
    return _sides <= MostVisibleFacets && _sweep >= 360;
}

void RoundShape::Form(Polyhedron& form) {
    // Puts the middle of a facet at 90 degrees, which is -z. Four sides start at 45 degrees, so
    // one facet spans 45 to 135.
    const qreal start = IsFaceted() ? 90 - 180.0 / Sides() : 0;
    const QPolygonF around = Arc({}, 1, start, start + _sweep, Sides());
    std::vector<Polyhedron::Ring> rings;
    Polyhedron::Ring firstCut, lastCut;
    for (const QPointF point : Profile()) {
        auto& ring = rings.emplace_back();
        for (const QPointF direction : around)
            ring.emplace_back(point.x() * direction.x(), point.y(), -point.x() * direction.y());
        firstCut.push_back(ring.front());
        // The last cut is collected backwards because it faces the opposite way to the first.
        lastCut.insert(lastCut.begin(), ring.back());
    }
    // The skin stays open even for a full turn: the last direction repeats the first, and welding
    // joins the seam.
    form.AddSkin(rings, false);
    if (_sweep >= 360) return;
    form.AddCap(firstCut);
    form.AddCap(lastCut);
}

QPolygonF CylinderShape::Profile() const {
    const qreal top = _topRadius < 0 ? _radius : _topRadius;
    const qreal bevel = std::min(_bevel, _height / 2);
    const QPointF foot(_radius, 0), head(top, _height);
    // Follows the slant of the wall, so a cone's bevel starts on its surface. Without a height
    // there is no wall to divide by.
    const QPointF alongWall = _height > 0 ? (head - foot) * bevel / _height : QPointF();
    const QPolygonF profile{{0, 0},           {std::max(_radius - bevel, 0.0), 0},   foot + alongWall,
                            head - alongWall, {std::max(top - bevel, 0.0), _height}, {0, _height}};
    return profile.translated(0, _centered ? -_height / 2 : 0);
}

QPolygonF SphereShape::Profile() const {
    // The leading point on the axis closes the floor. Twelve sides give three steps of 30 degrees
    // here and six for the whole sphere, the same angle as around the axis.
    if (_dome) return QPolygonF{QPointF(0, 0)} + Arc({}, _radius, 0, 90, std::max(Sides() / 4, 2));
    return Arc({}, _radius, -90, 90, std::max(Sides() / 2, 3));
}

QPolygonF TorusShape::Profile() const {
    return Arc({_radius, 0}, _thickness, 0, 360, std::max(_tubeSides, 3));
}

QPolygonF LatheShape::Profile() const {
    QPolygonF profile;
    for (const QVariant& point : _profile) profile << ToVector(ToNumbers(point)).toPointF();
    return CutCorners(profile, _smooth);
}

} // namespace vc
