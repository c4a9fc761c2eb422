#pragma once

// A swarm of small squares that a vertex shader moves, so that an effect is one draw call and one changing number.
// A vertex's position is its particle's direction, evenly spread over a sphere; its colour holds three random numbers
// from 0 to 1 and the particle's place in its trail; its texture coordinate is the corner, from -1 to 1.

#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

namespace vc {

class ParticleMesh : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    // Both are read once.
    Q_PROPERTY(int count MEMBER _count NOTIFY changed)
    /// How many squares each particle has, all alike but for their place in the trail.
    Q_PROPERTY(int trail MEMBER _trail NOTIFY changed)

Q_SIGNALS:
    void changed();

private:
    void componentComplete() override;

    int _count = 0, _trail = 1;
};

} // namespace vc
