/*
 * Turns outlines and boxes into the faces of a Polyhedron. Levels slices the thickness into cuts,
 * each cut becomes a ring of points, and AddSkin joins the rings into walls. The outline shapes
 * prepare loops in the xy plane, and Extrude moves the result into place with a matrix. That
 * matrix may turn and shift but not mirror, which would turn the triangles inside out; a shape
 * that needs mirroring does it to its loops, whose direction FromLoops puts right.
 */
#include "engine/mesh/Prisms.h"

#include "engine/mesh/LetterLoops.h"
#include "engine/mesh/Outline.h"
#include "engine/mesh/Polyhedron.h"

#include <QQmlInfo>
#include <QTransform>
#include <QtMath>

namespace vc {

// Lists the cuts from 0 to `thickness`, filling the list from both ends at once. A thickness of 1
// with a bevel of 0.1 in one step gives (0, 0.1), (0.1, 0), (0.9, 0) and (1, 0.1) as (along,
// inset). The bevel stops at half the thickness, where the two middle cuts coincide.
std::vector<Prism::Level> Prism::Levels(qreal thickness) const {
    const qreal bevel = std::min(_bevel, thickness / 2);
    if (bevel <= 0) return {{0, 0}, {thickness, 0}};
    const int steps = std::max(_bevelSteps, 1);
    std::vector<Level> levels(2 * (steps + 1));
    for (int step = 0; step <= steps; ++step) {
        const qreal angle = M_PI_2 * step / steps;
        const Level level{bevel * (1 - std::cos(angle)), bevel * (1 - std::sin(angle))};
        levels[step] = level;
        levels[levels.size() - 1 - step] = {thickness - level.along, level.inset};
    }
    return levels;
}

void Prism::Extrude(Polyhedron& form, std::vector<QPolygonF> loops, qreal thickness,
                    const QMatrix4x4& placement) const {
    const auto place = [&](QPointF point, qreal z) { return placement.map(QVector3D(QVector2D(point), float(z))); };
    const std::vector<Level> levels = Levels(thickness);
    for (const Outline& outline : Outline::FromLoops(std::move(loops))) {
        for (const auto& [a, b, c] : outline.Inset(levels.front().inset).Triangles()) {
            form.AddTriangle(place(a, thickness), place(b, thickness), place(c, thickness));
            // The reversed order makes the lower face look the other way.
            if (thickness > 0) form.AddTriangle(place(c, 0), place(b, 0), place(a, 0));
        }
        if (thickness <= 0) continue;

        // Wall 0 is the rim and wall n is hole n - 1. Inset keeps the number of points, so the
        // rings of a wall match as AddSkin requires. Holes run clockwise, which turns their walls
        // towards the opening.
        std::vector<std::vector<Polyhedron::Ring>> walls(outline.holes.size() + 1);
        for (const Level level : levels) {
            const Outline cut = outline.Inset(level.inset);
            for (size_t wall = 0; wall < walls.size(); ++wall) {
                auto& ring = walls[wall].emplace_back();
                for (const QPointF point : wall == 0 ? cut.rim : cut.holes[wall - 1])
                    ring.push_back(place(point, level.along));
            }
        }
        for (const auto& wall : walls) form.AddSkin(wall);
    }
}

std::vector<QVector3D> BoxShape::RingAt(Level level) const {
    const QVector3D size = ToVector(_size, 1);
    const qreal rise = size.y() > 0 ? level.along / size.y() : 0;
    const auto half = [&](qreal full, qreal taper) {
        // A width of 2 with a taper of 0.5 is 0.75 to each side halfway up. An inset larger than
        // that stops at the middle instead of crossing over.
        return std::max(full / 2 * std::lerp(1.0, taper, rise) - level.inset, 0.0);
    };
    const qreal halfWidth = half(size.x(), _taper.value(0, 1)), halfDepth = half(size.z(), _taper.value(1, 1));
    // The radius shrinks along with the inset, so the corner arcs of successive cuts keep the same
    // centre until the radius reaches 0.
    const qreal radius = std::clamp(std::max(_round, _bevel) - level.inset, 0.0, std::min(halfWidth, halfDepth));
    // The number of steps must not depend on the level, or the rings would differ in length. Where
    // the radius is 0 the points of a corner coincide and AddTriangle drops the empty pieces.
    const int steps = std::max(_round > 0 ? _roundSteps : _bevelSteps, 1);
    const qreal y = level.along - (_centered ? size.y() / 2 : 0);

    constexpr QPoint Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Polyhedron::Ring ring;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const qreal angle = M_PI_2 * (corner + qreal(step) / steps);
            // The minus signs on z make the ring run from +x towards -z, counter-clockwise seen
            // from above.
            ring.emplace_back(Corners[corner].x() * (halfWidth - radius) + radius * std::cos(angle), y,
                              -Corners[corner].y() * (halfDepth - radius) - radius * std::sin(angle));
        }
    }
    return ring;
}

void BoxShape::Form(Polyhedron& form) {
    const QVector3D size = ToVector(_size, 1);
    std::vector<Polyhedron::Ring> rings;
    for (const Level level : Levels(size.y())) rings.push_back(RingAt(level));
    const Polyhedron::Ring &low = rings.front(), &high = rings.back();
    // Half the ring's length is the first point of the third corner, at -x, while the front is at
    // +x. This order faces -z.
    if (size.z() <= 0) return form.AddCap({low.front(), low[low.size() / 2], high[high.size() / 2], high.front()});
    form.AddCap(high);
    if (size.y() <= 0) return;
    form.AddSkin(rings);
    form.AddCap({low.rbegin(), low.rend()});
}

std::vector<QPolygonF> ExtrusionShape::Loops() const {
    std::vector<QPolygonF> loops;
    // The explicit QVariant keeps the outline as one entry. Copying the list instead would make a
    // loop of each single point.
    for (const QVariant& points : QVariantList{QVariant(_outline)} + _holes) {
        QPolygonF loop;
        for (const QVariant& point : points.toList()) loop << ToVector(ToNumbers(point)).toPointF();
        loops.push_back(RoundCorners(loop, _round, _roundSteps));
    }
    return loops;
}

void ExtrusionShape::Form(Polyhedron& form) {
    // The face of a flat extrusion looks along -z, like every front, so the outline is turned round and mirrored back.
    QMatrix4x4 placement;
    placement.rotate(180, 0, 1, 0);
    // The matrix applies the last call first: points are centred in z, then turned. With a
    // thickness of 1 the point (2, 1) is mirrored to (-2, 1) and its face at z = 1 ends at (2, 1,
    // -0.5).
    placement.translate(0, 0, float(-_thickness / 2));
    auto loops = Loops();
    for (QPolygonF& loop : loops) loop = QTransform::fromScale(-1, 1).map(loop);
    Extrude(form, std::move(loops), _thickness, placement);
}

void SlabShape::Form(Polyhedron& form) {
    QMatrix4x4 placement;
    placement.rotate(-90, 1, 0, 0);
    auto loops = Loops();
    // The turn sends y to -z and z to +y, so flipping y first brings an outline point [3, 2] to x
    // = 3, z = 2.
    for (QPolygonF& loop : loops) loop = QTransform::fromScale(1, -1).map(loop);
    Extrude(form, std::move(loops), _thickness, placement);
}

void LetteringShape::Form(Polyhedron& form) {
    auto loops = LetterLoops(_text, _font, _curveSteps);
    if (!loops) {
        qmlWarning(this) << "There is no font " << _font;
        return;
    }
    QRectF bounds;
    for (const QPolygonF& loop : *loops) bounds |= loop.boundingRect();
    // With a height of 1 and a maxWidth of 4, loops 5 wide are scaled by 0.8. A width of 0 divides
    // to infinity, so the height wins.
    const qreal scale = _maxWidth > 0 ? std::min(_height, _maxWidth / bounds.width()) : _height;
    for (QPolygonF& loop : *loops) loop = QTransform::fromScale(scale, scale).map(loop);

    QMatrix4x4 placement;
    // Unlike an extrusion's outline the loops are not mirrored, because text must read correctly
    // from the -z side.
    placement.rotate(180, 0, 1, 0);
    Extrude(form, std::move(*loops), _depth, placement);
}

} // namespace vc
