#pragma once

// The shapes that are a flat outline given a thickness.

#include "engine/mesh/Solid.h"

#include <QPolygonF>

namespace vc {

class Prism : public vc::Solid {
    Q_OBJECT
    QML_ANONYMOUS
    /// The width of the rounded edge of both faces, made of `bevelSteps` strips.
    Q_PROPERTY(qreal bevel MEMBER _bevel NOTIFY changed)
    Q_PROPERTY(int bevelSteps MEMBER _bevelSteps NOTIFY changed)
    /// The radius of the outline's corners, each made of `roundSteps` pieces.
    Q_PROPERTY(qreal round MEMBER _round NOTIFY changed)
    Q_PROPERTY(int roundSteps MEMBER _roundSteps NOTIFY changed)

protected:
    /// One cut through the prism: how far along it lies, and how far the bevel draws the outline in there.
    struct Level {
        qreal along, inset;
    };
    std::vector<Level> Levels(qreal thickness) const;

    /// Extrudes loops of the xy plane from z = 0 to `thickness`, then moves the result by `placement`. Without a
    /// thickness there is only the face towards +z.
    void Extrude(Polyhedron& form, std::vector<QPolygonF> loops, qreal thickness, const QMatrix4x4& placement) const;

    qreal _bevel = 0, _round = 0;
    int _bevelSteps = 1, _roundSteps = 3;
};

/// Stands on its origin unless it is `centered`. Without a height it is a single face that looks up; without a
/// depth, one that looks along -z.
class BoxShape : public vc::Prism {
    Q_OBJECT
    QML_NAMED_ELEMENT(Box)
    /// [width, height, depth]
    Q_PROPERTY(QList<qreal> size MEMBER _size NOTIFY changed)
    /// The top's share of [width, depth]: [1, 0] is a gabled roof.
    Q_PROPERTY(QList<qreal> taper MEMBER _taper NOTIFY changed)
    Q_PROPERTY(bool centered MEMBER _centered NOTIFY changed)

    void Form(Polyhedron& form) override;
    bool IsFaceted() const override { return _bevel <= 0 && _round <= 0; }
    std::vector<QVector3D> RingAt(Level level) const;

    QList<qreal> _size, _taper;
    bool _centered = false;
};

/// An upright `outline` of [x, y] points, with `holes` of the same kind, `depth` thick and centred in z.
class ExtrusionShape : public vc::Prism {
    Q_OBJECT
    QML_NAMED_ELEMENT(Extrusion)
    Q_PROPERTY(QVariantList outline MEMBER _outline NOTIFY changed)
    Q_PROPERTY(QVariantList holes MEMBER _holes NOTIFY changed)
    Q_PROPERTY(qreal depth MEMBER _thickness NOTIFY changed)

protected:
    std::vector<QPolygonF> Loops() const;

    qreal _thickness = 1;

private:
    void Form(Polyhedron& form) override;

    QVariantList _outline, _holes;
};

/// A ground plan: an `outline` of [x, z] points raised to `height`.
class SlabShape : public vc::ExtrusionShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(Slab)
    Q_PROPERTY(qreal height MEMBER _thickness NOTIFY changed)

    void Form(Polyhedron& form) override;
};

/// Upright text, centred on its origin, that reads from the -z side and stands out towards it by `depth`.
class LetteringShape : public vc::Prism {
    Q_OBJECT
    QML_NAMED_ELEMENT(Lettering)
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
    /// The name of a file in assets/Fonts.
    Q_PROPERTY(QString font MEMBER _font NOTIFY changed)
    /// The height of a capital, unless the text would then be wider than `maxWidth`.
    Q_PROPERTY(qreal height MEMBER _height NOTIFY changed)
    Q_PROPERTY(qreal maxWidth MEMBER _maxWidth NOTIFY changed)
    Q_PROPERTY(qreal depth MEMBER _depth NOTIFY changed)
    /// Straight pieces to each curve of a letter.
    Q_PROPERTY(int curveSteps MEMBER _curveSteps NOTIFY changed)

    void Form(Polyhedron& form) override;

    QString _text, _font = QStringLiteral("OpenSans-Bold");
    qreal _height = 1, _maxWidth = 0, _depth = 0;
    int _curveSteps = 2;
};

} // namespace vc
