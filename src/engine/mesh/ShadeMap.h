#pragma once

// The shadows of a whole standing scene, baked once into a picture that its material looks up, so that they fall on
// roofs and walls as well as on the ground and cost no second pass.
//
// A point belongs to the pixel at which the sun's ray through it meets y = 0. Red is the blurred height of what the sun
// strikes first there and green the greatest such height nearby, both as shares of `ceiling`: a point at height y lies
// in shadow by (red - y) / (green - y). Blue is the finished shade of the ground, which also loses the light of the
// sky.

#include "engine/mesh/BakedPicture.h"
#include "engine/mesh/MergedMesh.h"

namespace vc {

class ShadeMap : public vc::BakedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vc::MergedMesh* caster MEMBER _caster NOTIFY changed)
    /// Towards the sun, in the caster's space.
    Q_PROPERTY(QVector3D sun MEMBER _sun NOTIFY changed)
    /// The picture covers a square of this width around the origin.
    Q_PROPERTY(float width MEMBER _width NOTIFY changed)
    Q_PROPERTY(float ceiling MEMBER _ceiling NOTIFY changed)
    /// What lies below this height is ground, and throws no shadow.
    Q_PROPERTY(float floor MEMBER _floor NOTIFY changed)
    Q_PROPERTY(int pixels MEMBER _pixels NOTIFY changed)

public:
    /// Call it once the caster is merged.
    Q_INVOKABLE void bake();

Q_SIGNALS:
    void changed();

private:
    /// For each pixel, the height of the first surface that light from this direction meets.
    QImage Heights(QVector3D light, int pixels) const;

    MergedMesh* _caster = nullptr;
    QVector3D _sun{0, 1, 0};
    float _width = 1, _ceiling = 1, _floor = 0;
    int _pixels = 1024;
};

} // namespace vc
