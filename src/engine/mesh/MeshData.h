#pragma once

// Coloured triangles, laid out as the graphics card reads them.

#include <QVector3D>
#include <vector>

namespace vc {

struct MeshData {
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector3D color; ///< sRGB
        float tint;      ///< How much of the material's tint the colour takes.
        float glow;      ///< 1 ignores the light.
        float metal;     ///< How much it mirrors the sky.
    };

    std::vector<Vertex> vertices;
    std::vector<quint32> indices;
};

} // namespace vc
