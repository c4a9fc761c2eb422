/*
 * Builds the swarm once, when QML has set the properties. Each particle becomes four vertices and
 * two triangles. The four share one position and one set of random numbers, so the square has no
 * area until a shader spreads its corners.
 */
#include "engine/mesh/ParticleMesh.h"

#include <QRandomGenerator>
#include <QVector2D>
#include <QVector4D>

namespace vc {
namespace {

struct Vertex {
    QVector3D position;
    QVector4D chance;
    QVector2D corner;
};

QVector3D PointOnSphere(int index, int count) {
    constexpr float GoldenAngle = 2.399963F;
    // The odd numerator keeps y off the poles: a count of 4 gives 0.75, 0.25, -0.25 and -0.75.
    const float y = 1 - (2 * float(index) + 1) / float(count);
    const float radius = std::sqrt(1 - y * y), angle = GoldenAngle * float(index);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

} // namespace

void ParticleMesh::componentComplete() {
    QQuick3DGeometry::componentComplete();
    if (_count <= 0) return;

    // A fixed seed gives the same swarm on every run.
    QRandomGenerator random(1);
    const auto share = [&] { return float(random.generateDouble()); };
    std::vector<Vertex> vertices;
    std::vector<quint32> indices;
    for (int particle = 0; particle < _count; ++particle) {
        const QVector4D chance{share(), share(), share(), share()};
        // The indices go in before the vertices, while size() is still the number of this square's
        // first vertex.
        for (const quint32 corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quint32(vertices.size()) + corner);
        for (const QVector2D corner : {QVector2D(-1, -1), QVector2D(1, -1), QVector2D(1, 1), QVector2D(-1, 1)})
            vertices.push_back({PointOnSphere(particle, _count), chance, corner});
    }
    SetTriangles(vertices, indices);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, chance), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, corner), Attribute::F32Type);
}

} // namespace vc
