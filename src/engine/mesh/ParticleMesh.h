#pragma once

// A swarm of small squares that a vertex shader moves, so that an effect is one draw call and one changing number.
// A vertex's position is its particle's direction, evenly spread over a sphere; its colour holds four random numbers
// from 0 to 1; its texture coordinate is the corner, from -1 to 1.

#include "engine/mesh/TriangleGeometry.h"

namespace vc {

class ParticleMesh : public vc::TriangleGeometry {
    Q_OBJECT
    QML_ELEMENT
    /// Read once.
    Q_PROPERTY(int count MEMBER _count NOTIFY changed)

Q_SIGNALS:
    void changed();

private:
    void componentComplete() override;

    int _count = 0;
};

} // namespace vc
