/*
 * Shares the vertices of a merged mesh and renews only the list of triangles as the eye moves.
 * Follow runs on each property change and keeps its last choice while the eye stays within slack
 * of where it was made.
 */
#include "engine/mesh/FacingMesh.h"

namespace vc {
namespace {

/// The triangles whose fronts can be seen from somewhere within `slack` of the eye.
std::vector<quint32> Facing(const MergedMesh& mesh, QVector3D eye, float slack) {
    const auto vertices = mesh.Vertices();
    const auto indices = mesh.Indices();
    std::vector<quint32> facing;
    facing.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const QVector3D a = vertices[indices[i]].position;
        const QVector3D normal =
            QVector3D::crossProduct(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        // This is the eye's height over the triangle's plane times the normal's length. Squaring
        // avoids a root: with a normal of length 2 and a slack of 3, -4 is kept (16 < 36) and -8
        // is dropped.
        const float towards = QVector3D::dotProduct(normal, eye - a);
        if (towards > 0 || towards * towards < slack * slack * normal.lengthSquared())
            facing.insert(facing.end(), &indices[i], &indices[i] + 3);
    }
    return facing;
}

} // namespace

FacingMesh::FacingMesh() {
    connect(this, &FacingMesh::changed, this, &FacingMesh::Follow);
}

void FacingMesh::Follow() {
    if (!_whole || _whole->TriangleCount() == 0) return;
    if (_chosenFor && _chosenFor->distanceToPoint(_eye) <= _slack) return;
    // True only for the first choice: the vertices never change after it, and a second pass would
    // add the attributes again.
    if (!std::exchange(_chosenFor, _eye)) {
        setStride(_whole->stride());
        setVertexData(_whole->vertexData());
        setBounds(_whole->boundsMin(), _whole->boundsMax());
        for (int i = 0; i < _whole->attributeCount(); ++i) addAttribute(_whole->attribute(i));
    }
    const std::vector<quint32> facing = Facing(*_whole, _eye, _slack);
    setIndexData(QByteArray(reinterpret_cast<const char*>(facing.data()), qsizetype(facing.size() * sizeof(quint32))));
    update();
}

} // namespace vc
