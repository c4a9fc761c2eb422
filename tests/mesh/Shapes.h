#pragma once

// Merging shapes that are written in a test, and measuring the result.

#include "engine/mesh/RepeatShape.h"
#include "engine/scene/SceneLibrary.h"
#include "support/TestGame.h"

#include <QQmlEngine>

namespace vc {

inline std::unique_ptr<QObject> CreateFromQml(const std::string& source) {
    SceneLibrary& library = GameRig::Library();
    library.Define("Sample", "import QtQuick\nimport QtQuick3D\nimport Vellocarta\n" + source);
    QQmlComponent& component = library.Load("Sample");
    std::unique_ptr<QObject> object(component.create());
    if (!object) throw std::runtime_error(component.errorString().toStdString());
    return object;
}

inline MeshData Merged(const std::string& shape) {
    return dynamic_cast<Solid&>(*CreateFromQml(shape)).Merge();
}

/// Right only for a closed surface whose triangles all face outwards.
inline float Volume(const MeshData& mesh) {
    // From a point outside the shapes, so that a missing face cannot go unnoticed.
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position - QVector3D(3, 7, 5); };
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += QVector3D::dotProduct(corner(i), QVector3D::crossProduct(corner(i + 1), corner(i + 2))) / 6;
    return float(volume);
}

} // namespace vc
