#pragma once

// A round bar along a `path` of [x, y, z] points, for struts, rails, limbs and tails. A fourth number gives a point
// a radius of its own. `smooth` cuts the path's corners so many times; `rounded` ends it in half spheres.

#include "engine/mesh/Solid.h"

#include <QVector4D>

namespace vc {

class TubeShape : public vc::Solid {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tube)
    Q_PROPERTY(QVariantList path MEMBER _path NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
    Q_PROPERTY(int sides MEMBER _sides NOTIFY changed)
    Q_PROPERTY(int smooth MEMBER _smooth NOTIFY changed)
    Q_PROPERTY(bool rounded MEMBER _rounded NOTIFY changed)

    void Form(Polyhedron& form) override;
    /// Positions with the radius in w.
    std::vector<QVector4D> Spine() const;

    QVariantList _path;
    qreal _radius = 0.2;
    int _sides = 8, _smooth = 0;
    bool _rounded = false;
};

} // namespace vc
