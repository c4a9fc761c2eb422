/*
 * Sorts loose loops into areas with holes, insets them, cuts them into triangles and rounds
 * corners. FromLoops sets the rule the rest leans on: with y up, rims run counterclockwise and
 * holes clockwise, so the area lies to the left of every edge. Triangles splices the holes into
 * the rim and then clips ears from the single loop that results.
 */
#include "engine/mesh/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vc {
namespace {

/// Positive where a, b, c turn left.
qreal Turn(QPointF a, QPointF b, QPointF c) {
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

qreal Length(QPointF vector) {
    return std::hypot(vector.x(), vector.y());
}

QPointF At(const QPolygonF& loop, qsizetype index) {
    // Wraps one step past either end: in a loop of 4, -1 gives 3 and 4 gives 0. The loop must not
    // be empty.
    return loop[(index + loop.size()) % loop.size()];
}

qreal SignedArea(const QPolygonF& loop) {
    qreal twice = 0;
    for (qsizetype i = 0; i < loop.size(); ++i) twice += Turn({}, loop[i], At(loop, i + 1));
    return twice / 2;
}

void DropRepeatedPoints(QPolygonF& loop) {
    // Repeated neighbours would make edges of length zero, by which InsetLoop would divide.
    loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
    if (loop.size() > 1 && loop.first() == loop.last()) loop.removeLast();
}

QPolygonF InsetLoop(const QPolygonF& loop, qreal distance) {
    constexpr qreal SharpestMitre = 0.3;
    const auto leftOf = [](QPointF edge) { return QPointF(-edge.y(), edge.x()) / Length(edge); };
    QPolygonF inset;
    for (qsizetype i = 0; i < loop.size(); ++i) {
        const QPointF before = leftOf(loop[i] - At(loop, i - 1));
        const QPointF after = leftOf(At(loop, i + 1) - loop[i]);
        // Dividing by this moves both edges by exactly the distance: at a right angle the normals
        // (1, 0) and (0, 1) sum to (1, 1) and the divisor is 1. The lower limit stops a sharp
        // corner from shooting far away.
        const qreal mitre = std::max(1 + QPointF::dotProduct(before, after), SharpestMitre);
        inset << loop[i] + (before + after) * distance / mitre;
    }
    return inset;
}

bool Crosses(const QPolygonF& loop, QPointF from, QPointF to) {
    for (qsizetype i = 0; i < loop.size(); ++i) {
        const QPointF a = loop[i], b = At(loop, i + 1);
        // Both tests are strict, so a cut that merely touches an edge at its own end point is not
        // blocked by it.
        if (Turn(from, to, a) * Turn(from, to, b) < 0 && Turn(a, b, from) * Turn(a, b, to) < 0) return true;
    }
    return false;
}

/// Whether `target` lies on the area's side of the loop's corner.
bool OpensTowards(const QPolygonF& loop, qsizetype corner, QPointF target) {
    const QPointF a = At(loop, corner - 1), b = loop[corner], c = At(loop, corner + 1);
    const bool leftOfFirst = Turn(a, b, target) > 0, leftOfSecond = Turn(b, c, target) > 0;
    // At a convex corner the area is where both edges have it on their left; at a reflex corner
    // either one is enough.
    return Turn(a, b, c) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

/// Joins the last hole to the rim by the shortest cut that crosses nothing.
void BridgeLastHole(QPolygonF& rim, std::vector<QPolygonF>& holes) {
    const QPolygonF& hole = holes.back();
    qreal shortest = std::numeric_limits<qreal>::max();
    qsizetype onRim = 0, onHole = 0;
    for (qsizetype r = 0; r < rim.size(); ++r) {
        for (qsizetype h = 0; h < hole.size(); ++h) {
            const qreal length = Length(rim[r] - hole[h]);
            if (length >= shortest || !OpensTowards(rim, r, hole[h])) continue;
            const auto blocks = [&](const QPolygonF& loop) { return Crosses(loop, rim[r], hole[h]); };
            if (blocks(rim) || std::any_of(holes.begin(), holes.end(), blocks)) continue;
            shortest = length, onRim = r, onHole = h;
        }
    }
    // The loop goes round the hole and returns along the same cut, so both ends of the cut appear
    // twice. A rim of 4 and a hole of 3 make 9 points.
    rim = rim.first(onRim + 1) + hole.sliced(onHole) + hole.first(onHole + 1) + rim.sliced(onRim);
    holes.pop_back();
}

bool IsEar(const QPolygonF& loop, qsizetype corner) {
    const QPointF a = At(loop, corner - 1), b = loop[corner], c = At(loop, corner + 1);
    // Points equal to a corner are passed over, since bridges leave such duplicates in the loop.
    return Turn(a, b, c) > 0 && std::none_of(loop.begin(), loop.end(), [&](QPointF p) {
               return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0 && p != a && p != b && p != c;
           });
}

} // namespace

std::vector<Outline> Outline::FromLoops(std::vector<QPolygonF> loops) {
    for (QPolygonF& loop : loops) DropRepeatedPoints(loop);
    std::erase_if(loops, [](const QPolygonF& loop) { return loop.size() < 3; });
    // Larger loops come first, so an enclosing rim or hole is already placed when the loops inside
    // it are looked at.
    std::stable_sort(loops.begin(), loops.end(), [](const QPolygonF& a, const QPolygonF& b) {
        return std::abs(SignedArea(a)) > std::abs(SignedArea(b));
    });

    std::vector<Outline> outlines;
    for (QPolygonF& loop : loops) {
        const auto encloses = [&](const QPolygonF& other) {
            return std::all_of(loop.cbegin(), loop.cend(),
                               [&](QPointF point) { return other.containsPoint(point, Qt::OddEvenFill); });
        };
        // A loop inside a hole is not a hole of that outline: a dot within a ring starts an
        // outline of its own.
        const auto around = std::find_if(outlines.begin(), outlines.end(), [&](const Outline& outline) {
            return encloses(outline.rim) && std::none_of(outline.holes.begin(), outline.holes.end(), encloses);
        });
        const bool isHole = around != outlines.end();
        if ((SignedArea(loop) < 0) != isHole) std::reverse(loop.begin(), loop.end());
        if (isHole)
            around->holes.push_back(loop);
        else
            outlines.push_back({loop, {}});
    }
    return outlines;
}

// A positive distance shrinks the area: the rim moves inwards and the holes grow, as both have the
// area on their left.
Outline Outline::Inset(qreal distance) const {
    Outline inset{InsetLoop(rim, distance), {}};
    for (const QPolygonF& hole : holes) inset.holes.push_back(InsetLoop(hole, distance));
    return inset;
}

std::vector<std::array<QPointF, 3>> Outline::Triangles() const {
    QPolygonF loop = rim;
    // Works on a copy of the holes, because each bridge removes one from the list.
    for (auto remaining = holes; !remaining.empty();) BridgeLastHole(loop, remaining);

    std::vector<std::array<QPointF, 3>> triangles;
    // A loop without an ear has no area left, or crosses itself; either way the search has to end.
    for (qsizetype corner = 0, misses = 0; loop.size() >= 3 && misses < loop.size(); corner %= loop.size()) {
        if (IsEar(loop, corner)) {
            triangles.push_back({At(loop, corner - 1), loop[corner], At(loop, corner + 1)});
            loop.removeAt(corner);
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut the index already names the following point, so this skips it and spreads
        // the cuts around the loop.
        ++corner;
    }
    return triangles;
}

QPolygonF RoundCorners(const QPolygonF& loop, qreal radius, int steps) {
    if (radius <= 0 || steps < 1) return loop;
    QPolygonF rounded;
    for (qsizetype i = 0; i < loop.size(); ++i) {
        const QPointF corner = loop[i];
        const auto towards = [&](QPointF other) {
            // Limited to half the edge so that neighbouring curves cannot overlap: a radius of 3
            // on an edge of 4 starts 2 from the corner.
            return corner + (other - corner) * std::min(radius / Length(other - corner), 0.5);
        };
        const QPointF from = towards(At(loop, i - 1)), to = towards(At(loop, i + 1));
        for (int step = 0; step <= steps; ++step) {
            const qreal t = qreal(step) / steps;
            // A quadratic curve with the corner as its control point. Each corner becomes steps +
            // 1 points, so a square with 2 steps gets 12.
            rounded << from * (1 - t) * (1 - t) + corner * 2 * t * (1 - t) + to * t * t;
        }
    }
    return rounded;
}

} // namespace vc
