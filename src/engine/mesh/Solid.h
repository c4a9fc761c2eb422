#pragma once

// The base of the shapes that models are composed of, and on its own (`Group` in QML) a holder of shapes. It places,
// colours and repeats itself with its children. Shapes are plain data that a MergedMesh reads once; docs/models.md
// shows them in use. Derived classes name their base with its namespace, or qmllint would not find it.

#include "engine/mesh/MeshData.h"

#include <QColor>
#include <QMatrix4x4>
#include <QObject>
#include <QQmlListProperty>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vc {

class Polyhedron;

class Solid : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Group)
    Q_CLASSINFO("DefaultProperty", "shapes")
    Q_PROPERTY(QQmlListProperty<vc::Solid> shapes READ Shapes)
    Q_PROPERTY(bool visible MEMBER _visible NOTIFY changed)

    /// [x, y, z] in the parent. `x`, `y` and `z` add to it.
    Q_PROPERTY(QList<qreal> at MEMBER _at NOTIFY changed)
    Q_PROPERTY(qreal x MEMBER _x NOTIFY changed)
    Q_PROPERTY(qreal y MEMBER _y NOTIFY changed)
    Q_PROPERTY(qreal z MEMBER _z NOTIFY changed)
    /// Degrees about [x, y, z], as a node's eulerRotation.
    Q_PROPERTY(QList<qreal> turn MEMBER _turn NOTIFY changed)
    Q_PROPERTY(qreal scale MEMBER _scale NOTIFY changed)
    /// A factor for each of the shape's own axes.
    Q_PROPERTY(QList<qreal> stretch MEMBER _stretch NOTIFY changed)

    // Children inherit the look unless they set their own.
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    /// Colours that the copies take in turn.
    Q_PROPERTY(QVariantList colors MEMBER _colors NOTIFY changed)
    /// Colours that the sides of a round shape take in turn.
    Q_PROPERTY(QVariantList stripes MEMBER _stripes NOTIFY changed)
    /// The colour is multiplied by the material's `tint`.
    Q_PROPERTY(bool tinted MEMBER _tinted NOTIFY changed)
    Q_PROPERTY(qreal glow MEMBER _glow NOTIFY changed)
    Q_PROPERTY(qreal metal MEMBER _metal NOTIFY changed)
    /// Shows every facet.
    Q_PROPERTY(bool flat MEMBER _flat NOTIFY changed)

    // Copies, made in this order and along the parent's axes.
    /// Counts along [x, y, z], `spacing` apart: centred in x and z, stacked upwards in y.
    Q_PROPERTY(QList<qreal> grid MEMBER _grid NOTIFY changed)
    Q_PROPERTY(QList<qreal> spacing MEMBER _spacing NOTIFY changed)
    /// A copy at each [x, y, z, degrees about y, scale]; the last two are optional.
    Q_PROPERTY(QVariantList places MEMBER _places NOTIFY changed)
    /// So many copies around the parent's `ringAxis`, spread over `ringSweep` degrees.
    Q_PROPERTY(int ring MEMBER _ring NOTIFY changed)
    Q_PROPERTY(QString ringAxis MEMBER _ringAxis NOTIFY changed)
    Q_PROPERTY(qreal ringSweep MEMBER _ringSweep NOTIFY changed)
    /// The axes along which a mirror image is added, such as "x" or "xz".
    Q_PROPERTY(QString mirror MEMBER _mirror NOTIFY changed)

public:
    QQmlListProperty<Solid> Shapes() { return {this, &_shapes}; }

    /// The triangles of the shape, its children and all their copies. `detail` multiplies the sides of round shapes.
    MeshData Merge(float detail = 1);

Q_SIGNALS:
    /// Lets one shape bind to the properties of another.
    void changed();

protected:
    /// Adds the shape's own surface. Called at most once.
    virtual void Form(Polyhedron&) {}
    /// Whether it has so few sides that they are meant to be seen.
    virtual bool IsFaceted() const { return false; }

    /// So many sides at the detail of the mesh being merged. Few sides and striped ones are a design, and stay.
    int Detailed(int sides) const;
    void Adopt(Solid* shape);
    static QVector3D ToVector(const QList<qreal>& numbers, float missing = 0);
    static QList<qreal> ToNumbers(const QVariant& list);

private:
    struct Look {
        QColor color = Qt::white;
        bool tinted = false, flat = false;
        float glow = 0, metal = 0, detail = 1;
    };

    void AddTo(MeshData& mesh, const QMatrix4x4& parent, const Look& inherited);
    void AddSurface(MeshData& mesh, const QMatrix4x4& placement, const Look& look);
    Look LookOfCopy(size_t copy, Look look) const;
    std::vector<QMatrix4x4> Copies() const;
    std::vector<QMatrix4x4> GridCopies() const;
    std::vector<QMatrix4x4> PlaceCopies() const;
    std::vector<QMatrix4x4> RingCopies() const;

    struct Surface;
    std::shared_ptr<Surface> _surface;

    QList<Solid*> _shapes;
    QList<qreal> _at, _turn, _stretch, _grid, _spacing;
    QVariantList _colors, _stripes, _places;
    QColor _color;
    QString _ringAxis = QStringLiteral("y"), _mirror;
    qreal _x = 0, _y = 0, _z = 0, _scale = 1, _glow = -1, _metal = -1, _ringSweep = 360;
    float _detail = 1;
    int _ring = 1;
    bool _visible = true, _tinted = false, _flat = false;
};

} // namespace vc
