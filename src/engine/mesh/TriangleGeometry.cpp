/*
 * Passes raw vertices and indices to Qt Quick 3D with bounds measured from the positions, and
 * gives each new render node the idle changes that set it apart from earlier ones at its address.
 */
#include "engine/mesh/TriangleGeometry.h"

#include "engine/mesh/StaleUploads.h"

#include <QtEndian>

namespace vc {

void TriangleGeometry::SetBuffers(const QByteArray& vertices, int stride, const QByteArray& indices) {
    // Qt warns about a geometry without data, so an empty one gets a triangle without area.
    if (indices.isEmpty()) return SetBuffers(QByteArray(stride, 0), stride, QByteArray(3 * sizeof(quint32), 0));

    // A byte array promises no alignment for floats, hence the unaligned reads.
    QVector3D low = qFromUnaligned<QVector3D>(vertices.constData()), high = low;
    for (qsizetype offset = 0; offset < vertices.size(); offset += stride) {
        const auto position = qFromUnaligned<QVector3D>(vertices.constData() + offset);
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], position[axis]);
            high[axis] = std::max(high[axis], position[axis]);
        }
    }
    // Also drops the attributes, so derived classes must add theirs after each call.
    clear();
    setStride(stride);
    setVertexData(vertices);
    setIndexData(indices);
    setBounds(low, high);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    update();
}

QSSGRenderGraphObject* TriangleGeometry::updateSpatialNode(QSSGRenderGraphObject* node) {
    QSSGRenderGraphObject* const updated = QQuick3DGeometry::updateSpatialNode(node);
    // Keeps the repeated setBounds below from telling listeners of a change.
    const QSignalBlocker quiet(this);
    for (int changes = node ? 0 : ChangesToOutrunStaleUploads(updated); changes > 0; --changes) {
        // Sets the same bounds again, which alters nothing but gives the base class a change to
        // pass to the node.
        setBounds(boundsMin(), boundsMax());
        QQuick3DGeometry::updateSpatialNode(updated);
    }
    return updated;
}

} // namespace vc
