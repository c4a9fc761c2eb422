#pragma once

// The soft shadow that a mesh throws on level ground, baked once into a small picture. The geometry covers only the
// tiles of the picture that hold some shadow, because blending is what costs on a weak renderer.

#include "engine/mesh/MergedMesh.h"

#include <QPointer>
#include <QQuick3DTextureData>
#include <QRectF>

namespace vc {

class ShadowMesh : public vc::TriangleGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vc::MergedMesh* caster READ Caster WRITE SetCaster NOTIFY inputChanged)
    /// Towards the sun, in the caster's space.
    Q_PROPERTY(QVector3D sun MEMBER _sun NOTIFY inputChanged)
    /// The height of the ground. What lies below it casts nothing.
    Q_PROPERTY(float level MEMBER _level NOTIFY inputChanged)
    /// The extent of the ground in x and z, if it ends within the shadow's reach.
    Q_PROPERTY(QRectF ground MEMBER _ground NOTIFY inputChanged)
    /// The width of the shadow's edge. It also sets the picture's resolution.
    Q_PROPERTY(float softness MEMBER _softness NOTIFY inputChanged)
    Q_PROPERTY(QQuick3DTextureData* picture READ Picture CONSTANT)

public:
    ShadowMesh();

    MergedMesh* Caster() const { return _caster; }
    void SetCaster(MergedMesh* caster);
    QQuick3DTextureData* Picture() { return _picture; }

Q_SIGNALS:
    void inputChanged();

private:
    void BakeSoon();
    void Bake();
    QRectF Reach() const;
    void Upload(const QImage& shadow, const QRectF& area);

    QPointer<MergedMesh> _caster;
    QQuick3DTextureData* _picture;
    QVector3D _sun{0, 1, 0};
    QRectF _ground;
    float _level = 0, _softness = 0.4F;
    bool _bakeIsDue = false;
};

} // namespace vc
