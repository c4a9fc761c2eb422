#pragma once

// The bare surface of one shape: welded points and the triangles between them, before colour and placement.

#include <QVector3D>
#include <array>
#include <map>
#include <vector>

namespace vc {

class Polyhedron {
public:
    using Ring = std::vector<QVector3D>;

    /// A surface with normals. A corner is repeated where its faces meet at a crease or differ in band.
    struct Shaded {
        struct Corner {
            QVector3D position, normal;
            int band;
        };
        std::vector<Corner> corners;
        std::vector<quint32> indices;
    };

    /// Counter-clockwise seen from outside. `band` picks the stripe colour. A triangle without area is dropped.
    void AddTriangle(QVector3D a, QVector3D b, QVector3D c, int band = 0);

    /// Stretches a skin over rings of equal length that run counter-clockwise seen from the last ring's side.
    /// Each column of the skin is a band.
    void AddSkin(const std::vector<Ring>& rings, bool closed = true);

    /// Closes a convex ring that runs counter-clockwise seen from outside.
    void AddCap(const Ring& ring);

    /// Smooths the edges whose faces meet at less than `creaseDegrees`.
    Shaded Shade(float creaseDegrees, bool banded) const;

private:
    struct Face {
        std::array<int, 3> points;
        QVector3D normal;
        float area;
        int band;
    };

    int Weld(QVector3D point);
    std::vector<QVector3D> CornerWeights() const;
    QVector3D NormalAt(const Face& face, const std::vector<int>& neighbours, const std::vector<QVector3D>& weights,
                       float creaseCosine) const;

    std::vector<QVector3D> _points;
    std::map<std::array<int, 3>, int> _pointIds;
    std::vector<Face> _faces;
};

} // namespace vc
