/*
 * Collects triangles as faces over shared points, then turns them into corners with normals for
 * drawing. The Add methods all end in AddTriangle, which welds its points, so faces added
 * separately still become neighbours. Shade comes last: it finds the faces around each point
 * through the shared ids and blends their normals. A corner is numbered face * 3 + place, so
 * corner 7 is the second point of face 2.
 */
#include "engine/mesh/Polyhedron.h"

#include <QtMath>
#include <algorithm>

namespace vc {
namespace {

constexpr float WeldsPerUnit = 4096;
// The cosine of about 0.8 degrees; normals closer than that share one corner.
constexpr float SameDirection = 0.9999F;

} // namespace

// Returns the index in _points of the first point that fell into the same cell, 1/4096 of a unit
// wide. With qRound, x = 0.0001 becomes cell 0 and x = 0.0002 becomes cell 1, so near points on
// either side of a cell's border stay apart.
int Polyhedron::Weld(QVector3D point) {
    const QVector3D cell = point * WeldsPerUnit;
    const auto [entry, added] =
        _pointIds.try_emplace({qRound(cell.x()), qRound(cell.y()), qRound(cell.z())}, int(_points.size()));
    if (added) _points.push_back(point);
    return entry->second;
}

void Polyhedron::AddTriangle(QVector3D a, QVector3D b, QVector3D c, int band) {
    const std::array points{Weld(a), Weld(b), Weld(c)};
    const QVector3D origin = _points[points[0]];
    const QVector3D cross = QVector3D::crossProduct(_points[points[1]] - origin, _points[points[2]] - origin);
    // The length of the cross product is twice the area, which does no harm because only the ratio
    // between faces counts. Points welded into one give exactly 0, so callers may pass collapsed
    // quads.
    if (const float area = cross.length(); area > 0) _faces.push_back({points, cross / area, area, band});
}

void Polyhedron::AddSkin(const std::vector<Ring>& rings, bool closed) {
    for (size_t row = 1; row < rings.size(); ++row) {
        const Ring& low = rings[row - 1];
        const Ring& high = rings[row];
        // Four points give four columns when closed, the last one joining point 3 to point 0, and
        // three when open. The sum on the left avoids size() - 1, which would wrap round for an
        // empty ring.
        for (size_t i = 0; i + (closed ? 0 : 1) < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            AddTriangle(low[i], low[next], high[next], int(i));
            AddTriangle(low[i], high[next], high[i], int(i));
        }
    }
}

void Polyhedron::AddCap(const Ring& ring) {
    for (size_t i = 2; i < ring.size(); ++i) AddTriangle(ring[0], ring[i - 1], ring[i]);
}

// Weighting by area keeps a large face flat and leaves the rounding to its narrow bevel. Weighting by the corner's
// angle too makes the result independent of the way a quad was split.
std::vector<QVector3D> Polyhedron::CornerWeights() const {
    std::vector<QVector3D> weights(_faces.size() * 3);
    for (size_t corner = 0; corner < weights.size(); ++corner) {
        const Face& face = _faces[corner / 3];
        const QVector3D point = _points[face.points[corner % 3]];
        const QVector3D u = (_points[face.points[(corner + 1) % 3]] - point).normalized();
        const QVector3D v = (_points[face.points[(corner + 2) % 3]] - point).normalized();
        // Rounding can push the dot product just past 1, where acos would return NaN and spoil
        // every normal that uses this weight.
        weights[corner] = face.normal * face.area * std::acos(std::clamp(QVector3D::dotProduct(u, v), -1.F, 1.F));
    }
    return weights;
}

QVector3D Polyhedron::NormalAt(const Face& face, const std::vector<int>& neighbours,
                               const std::vector<QVector3D>& weights, float creaseCosine) const {
    QVector3D sum;
    for (const int corner : neighbours) {
        // Each neighbour is compared with this face, not with the other neighbours. At 30 degrees
        // the limit is 0.866, so a face turned by 45 degrees, at 0.707, is left out.
        if (QVector3D::dotProduct(face.normal, _faces[corner / 3].normal) < creaseCosine) continue;
        sum += weights[corner];
    }
    const float length = sum.length();
    // The sum can be empty: at a crease of 0 degrees the limit is 1, and rounding may exclude even
    // the face itself.
    return length > 0 ? sum / length : face.normal;
}

Polyhedron::Shaded Polyhedron::Shade(float creaseDegrees, bool banded) const {
    std::vector<std::vector<int>> cornersAt(_points.size());
    for (size_t corner = 0; corner < _faces.size() * 3; ++corner)
        cornersAt[_faces[corner / 3].points[corner % 3]].push_back(int(corner));

    // Each corner is met once from every face at its point, so its weight is worked out once.
    const std::vector<QVector3D> weights = CornerWeights();
    Shaded shaded;
    std::vector<std::vector<quint32>> madeAt(_points.size());
    const float creaseCosine = std::cos(qDegreesToRadians(creaseDegrees));
    for (const Face& face : _faces) {
        const int band = banded ? face.band : 0;
        for (const int point : face.points) {
            const QVector3D normal = NormalAt(face, cornersAt[point], weights, creaseCosine);
            auto& made = madeAt[point];
            // Reuses a corner already made at this point if band and normal agree. At a cube's
            // corner with a crease of 30 degrees the three normals differ, so three corners are
            // made.
            auto twin = std::find_if(made.begin(), made.end(), [&](quint32 index) {
                const auto& corner = shaded.corners[index];
                return corner.band == band && QVector3D::dotProduct(corner.normal, normal) > SameDirection;
            });
            if (twin == made.end()) {
                twin = made.insert(twin, quint32(shaded.corners.size()));
                shaded.corners.push_back({_points[point], normal, band});
            }
            shaded.indices.push_back(*twin);
        }
    }
    return shaded;
}

} // namespace vc
