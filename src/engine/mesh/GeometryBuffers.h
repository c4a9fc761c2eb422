#pragma once

// Hands vertices and triangles to a Qt geometry.

#include <QQuick3DGeometry>
#include <QVector3D>
#include <vector>

namespace vc {

/// Replaces the geometry's content and bounds. `Vertex` begins with its `position`; the caller declares the rest.
template <class Vertex>
void SetTriangles(QQuick3DGeometry& geometry, const std::vector<Vertex>& vertices,
                  const std::vector<quint32>& indices) {
    QVector3D low = vertices.empty() ? QVector3D() : vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertex.position[axis]);
            high[axis] = std::max(high[axis], vertex.position[axis]);
        }
    }
    // Qt warns about a geometry without data, so an empty one gets a triangle without area.
    const auto bytes = [](const auto& items, size_t atLeast) {
        const size_t size = sizeof(items[0]);
        return items.empty() ? QByteArray(qsizetype(atLeast * size), 0)
                             : QByteArray(reinterpret_cast<const char*>(items.data()), qsizetype(items.size() * size));
    };
    using Attribute = QQuick3DGeometry::Attribute;
    geometry.clear();
    geometry.setStride(sizeof(Vertex));
    geometry.setVertexData(bytes(vertices, 1));
    geometry.setIndexData(bytes(indices, 3));
    geometry.setBounds(low, high);
    geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    geometry.addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    geometry.update();
}

} // namespace vc
