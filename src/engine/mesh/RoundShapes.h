#pragma once

// The shapes that are a profile turned about the y axis.

#include "engine/mesh/Solid.h"

#include <QPolygonF>

namespace vc {

class RoundShape : public vc::Solid {
    Q_OBJECT
    QML_ANONYMOUS
    /// With six or fewer the facets show, and one of them faces -z.
    Q_PROPERTY(int sides MEMBER _sides NOTIFY changed)
    /// Degrees, from +x towards -z.
    Q_PROPERTY(qreal sweep MEMBER _sweep NOTIFY changed)

protected:
    /// Points of (radius, y) with the outside on their right: upwards for a wall that faces away from the axis.
    virtual QPolygonF Profile() const = 0;
    int Sides() const { return Detailed(_sides); }

private:
    void Form(Polyhedron& form) override;
    bool IsFaceted() const override;

    int _sides = 12;
    qreal _sweep = 360;
};

/// Stands on its origin unless it is `centered`.
class CylinderShape : public vc::RoundShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(Cylinder)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
    Q_PROPERTY(qreal topRadius MEMBER _topRadius NOTIFY changed)
    Q_PROPERTY(qreal height MEMBER _height NOTIFY changed)
    Q_PROPERTY(qreal bevel MEMBER _bevel NOTIFY changed)
    Q_PROPERTY(bool centered MEMBER _centered NOTIFY changed)

public:
    explicit CylinderShape(qreal topRadius = -1) : _topRadius(topRadius) {}

private:
    QPolygonF Profile() const override;

    qreal _radius = 0.5, _topRadius, _height = 1, _bevel = 0;
    bool _centered = false;
};

class ConeShape : public vc::CylinderShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(Cone)

public:
    ConeShape() : CylinderShape(0) {}
};

/// Centred on its origin. A `dome` is the upper half.
class SphereShape : public vc::RoundShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sphere)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
    Q_PROPERTY(bool dome MEMBER _dome NOTIFY changed)

    QPolygonF Profile() const override;

    qreal _radius = 0.5;
    bool _dome = false;
};

/// Lies flat around its origin. `thickness` is the radius of its tube.
class TorusShape : public vc::RoundShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(Torus)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
    Q_PROPERTY(qreal thickness MEMBER _thickness NOTIFY changed)
    Q_PROPERTY(int tubeSides MEMBER _tubeSides NOTIFY changed)

    QPolygonF Profile() const override;

    qreal _radius = 1, _thickness = 0.2;
    int _tubeSides = 8;
};

/// `profile` lists [radius, y] from the bottom up; it is closed where it begins or ends at radius 0. `smooth` cuts
/// its corners so many times.
class LatheShape : public vc::RoundShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(Lathe)
    Q_PROPERTY(QVariantList profile MEMBER _profile NOTIFY changed)
    Q_PROPERTY(int smooth MEMBER _smooth NOTIFY changed)

    QPolygonF Profile() const override;

    QVariantList _profile;
    int _smooth = 0;
};

} // namespace vc
