#include "engine/mesh/MergedMesh.h"

#include "engine/mesh/RepeatShape.h"

namespace vc {
namespace {

/// What is left of each colour at the foot of a wall: shade is bluish under an open sky.
constexpr QVector3D FootShade(0.72F, 0.74F, 0.83F);

void ShadeTowardsGround(MeshData& mesh, float height) {
    for (MeshData::Vertex& vertex : mesh.vertices) {
        const float nearness = std::clamp(1 - vertex.position.y() / height, 0.F, 1.F);
        const float amount = nearness * (1 - std::max(vertex.normal.y(), 0.F)) * (1 - vertex.glow);
        vertex.color += (vertex.color * FootShade - vertex.color) * amount;
    }
}

/// The geometry shares its bytes with the copy that it hands out, so they outlive that copy.
template <class T> std::span<const T> View(const QByteArray& bytes) {
    return {reinterpret_cast<const T*>(bytes.constData()), size_t(bytes.size()) / sizeof(T)};
}

} // namespace

MergedMesh::MergedMesh() {
    connect(this, &MergedMesh::inputChanged, this, &MergedMesh::MergeSoon);
}

std::span<const MeshData::Vertex> MergedMesh::Vertices() const {
    return View<MeshData::Vertex>(vertexData());
}

std::span<const quint32> MergedMesh::Indices() const {
    return View<quint32>(indexData());
}

void MergedMesh::componentComplete() {
    QQuick3DGeometry::componentComplete();
    Merge();
}

// Waiting lets the other bindings on the changed value settle, and joins several changes into one merge.
void MergedMesh::MergeSoon() {
    if (_active && !std::exchange(_mergeIsDue, true))
        QMetaObject::invokeMethod(this, &MergedMesh::Merge, Qt::QueuedConnection);
}

void MergedMesh::Merge() {
    _mergeIsDue = false;
    if (!_active) return;
    const auto solid = _shape ? CreateSolid(*_shape, *this) : nullptr;
    MeshData mesh = solid ? solid->Merge(_detail) : MeshData();
    if (_shadeHeight > 0) ShadeTowardsGround(mesh, _shadeHeight);
    Upload(mesh);
    Q_EMIT merged();
}

void MergedMesh::Upload(const MeshData& mesh) {
    using Vertex = MeshData::Vertex;
    SetTriangles(mesh.vertices, mesh.indices);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, glow), Attribute::F32Type);
}

} // namespace vc
