#pragma once

// Level ground that surrounds an outline in rings, such as the sea around an island. A vertex's first texture
// coordinate is its distance from the outline. The outline must be wholly in view of the origin.

#include "engine/mesh/TriangleGeometry.h"

#include <QVariantList>

namespace vc {

class HaloMesh : public vc::TriangleGeometry {
    Q_OBJECT
    QML_ELEMENT
    // Both are read once.
    /// Points of [x, z], running either way.
    Q_PROPERTY(QVariantList outline MEMBER _outline NOTIFY changed)
    /// How far out each ring lies, ascending.
    Q_PROPERTY(QList<qreal> distances MEMBER _distances NOTIFY changed)

Q_SIGNALS:
    void changed();

private:
    void componentComplete() override;

    QVariantList _outline;
    QList<qreal> _distances;
};

} // namespace vc
