#pragma once

// The triangles of a large mesh that can face the viewer. A software renderer transforms every triangle on one thread
// before it learns that half of them face away; leaving those out beforehand is far cheaper, and is done again only
// when the viewer has moved by `slack`.

#include "engine/mesh/MergedMesh.h"

#include <optional>

namespace vc {

class FacingMesh : public vc::TriangleGeometry {
    Q_OBJECT
    QML_ELEMENT
    /// Set it once it is merged; it must not change after.
    Q_PROPERTY(vc::MergedMesh* whole MEMBER _whole NOTIFY changed)
    /// In the mesh's space.
    Q_PROPERTY(QVector3D eye MEMBER _eye NOTIFY changed)
    Q_PROPERTY(float slack MEMBER _slack NOTIFY changed)

public:
    FacingMesh();

Q_SIGNALS:
    void changed();

private:
    void Follow();

    MergedMesh* _whole = nullptr;
    QVector3D _eye;
    std::optional<QVector3D> _chosenFor;
    float _slack = 0;
};

} // namespace vc
