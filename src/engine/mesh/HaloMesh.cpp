/*
 * Pushes the outline outwards once per distance and joins neighbouring rings with two triangles
 * per edge. FromLoops gives the outline a fixed direction, so the triangles wind alike whichever
 * way it was listed.
 */
#include "engine/mesh/HaloMesh.h"

#include "engine/mesh/Outline.h"

#include <QVector2D>

namespace vc {

void HaloMesh::componentComplete() {
    QQuick3DGeometry::componentComplete();
    QPolygonF loop;
    for (const QVariant& point : std::as_const(_outline))
        loop << QPointF(point.toList().value(0).toReal(), point.toList().value(1).toReal());
    const std::vector<Outline> outlines = Outline::FromLoops({loop});
    if (outlines.empty()) return;

    struct Vertex {
        QVector3D position;
        QVector2D uv;
    };
    std::vector<Vertex> vertices;
    for (const qreal distance : std::as_const(_distances)) {
        for (const QPointF point : outlines.front().rim) {
            const QVector3D onOutline(float(point.x()), 0, float(point.y()));
            // Points move straight away from the origin, which keeps the rings from crossing as
            // long as the whole outline is in view of it.
            vertices.push_back({onOutline + onOutline.normalized() * float(distance), {float(distance), 0}});
        }
    }

    std::vector<quint32> indices;
    const auto around = quint32(outlines.front().rim.size());
    for (quint32 inner = 0; inner + around < vertices.size(); ++inner) {
        // The last point of a ring leads back to its first: with 4 points around, inner 7 gives 7
        // - 3 + 0 = 4.
        const quint32 next = inner - inner % around + (inner + 1) % around;
        indices.insert(indices.end(), {inner, next, next + around, inner, next + around, inner + around});
    }
    SetTriangles(vertices, indices);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
}

} // namespace vc
