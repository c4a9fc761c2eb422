/*
 * Flattens a tree of shapes into one list of coloured triangles. Merge enters AddTo at the root,
 * which goes through the shape's copies, works out placement and look for each, appends the
 * surface and passes both on to the children. The surface is formed once per shape, in its own
 * space, and kept; copies only transform it.
 */
#include "engine/mesh/Solid.h"

#include "engine/mesh/Polyhedron.h"

#include <QQuaternion>

namespace vc {
namespace {

/// Wide enough to round a bevel of 45 degrees and an eight-sided post.
constexpr float SmoothCrease = 50;
constexpr float FlatCrease = 1;
constexpr int FewestRoundSides = 8;

using Matrices = std::vector<QMatrix4x4>;

QMatrix4x4 Translation(QVector3D offset) {
    QMatrix4x4 matrix;
    matrix.translate(offset);
    return matrix;
}

QVector3D Axis(QChar name) {
    return {float(name == u'x'), float(name == u'y'), float(name == u'z')};
}

/// Every one of `inner` under every one of `outer`.
Matrices Combine(const Matrices& outer, const Matrices& inner) {
    // The inner index runs fastest, which decides the order in which copies take their colours:
    // with 2 outer and 3 inner matrices, copy 4 is the second outer with the second inner.
    Matrices combined;
    for (const QMatrix4x4& a : outer)
        for (const QMatrix4x4& b : inner) combined.push_back(a * b);
    return combined;
}

// The list must not be empty, as its size is the divisor. Of three colours, index 4 takes the
// second.
QColor InTurn(const QVariantList& colors, size_t index) {
    return colors[qsizetype(index) % colors.size()].value<QColor>();
}

} // namespace

// Defined here so that the header can do with a forward declaration of Polyhedron.
struct Solid::Surface : Polyhedron::Shaded {};

// A short list is filled up with `missing`: [2] with 1 becomes (2, 1, 1).
QVector3D Solid::ToVector(const QList<qreal>& numbers, float missing) {
    return {float(numbers.value(0, missing)), float(numbers.value(1, missing)), float(numbers.value(2, missing))};
}

QList<qreal> Solid::ToNumbers(const QVariant& list) {
    QList<qreal> numbers;
    for (const QVariant& number : list.toList()) numbers << number.toReal();
    return numbers;
}

MeshData Solid::Merge(float detail) {
    MeshData mesh;
    AddTo(mesh, {}, {.detail = detail});
    return mesh;
}

// At detail 0.5, 12 sides would become 6 and are raised to 8; at detail 2 they become 24. Relies
// on `_detail`, which AddSurface sets just before Form.
int Solid::Detailed(int sides) const {
    if (sides < FewestRoundSides || !_stripes.empty()) return std::max(sides, 3);
    return std::max(qRound(float(sides) * _detail), FewestRoundSides);
}

// The parent owns the shape from now on and deletes it with itself.
void Solid::Adopt(Solid* shape) {
    shape->setParent(this);
    _shapes << shape;
}

void Solid::AddTo(MeshData& mesh, const QMatrix4x4& parent, const Look& inherited) {
    // Hides the children too, as they are reached only from here.
    if (!_visible) return;
    const Matrices copies = Copies();
    for (size_t copy = 0; copy < copies.size(); ++copy) {
        const QMatrix4x4 placement = parent * copies[copy];
        const Look look = LookOfCopy(copy, inherited);
        AddSurface(mesh, placement, look);
        for (Solid* shape : std::as_const(_shapes)) shape->AddTo(mesh, placement, look);
    }
}

void Solid::AddSurface(MeshData& mesh, const QMatrix4x4& placement, const Look& look) {
    // The first copy's look can decide for all, because flatness and detail do not differ between
    // the copies of a shape.
    if (!_surface) {
        _detail = look.detail;
        Polyhedron form;
        Form(form);
        const float crease = look.flat || IsFaceted() ? FlatCrease : SmoothCrease;
        _surface = std::make_shared<Surface>(Surface{form.Shade(crease, !_stripes.empty())});
    }
    if (_surface->indices.empty()) return;

    const auto first = quint32(mesh.vertices.size());
    // Keeps normals upright on a stretched surface. Under a stretch of (2, 1, 1) the normal (1, 1,
    // 0) becomes (0.5, 1, 0), still at right angles to the edge (1, -1, 0), which became (2, -1,
    // 0).
    const QMatrix4x4 normalMatrix = placement.inverted().transposed();
    for (const auto& corner : _surface->corners) {
        const QColor color = _stripes.empty() ? look.color : InTurn(_stripes, corner.band);
        mesh.vertices.push_back({placement.map(corner.position),
                                 normalMatrix.mapVector(corner.normal).normalized(),
                                 {color.redF(), color.greenF(), color.blueF()},
                                 float(look.tinted),
                                 look.glow,
                                 look.metal});
    }
    // Only the indices from here on belong to this copy. Reversing them all also reverses the
    // winding of each triangle.
    const auto start = qsizetype(mesh.indices.size());
    for (const quint32 index : _surface->indices) mesh.indices.push_back(first + index);
    // A mirror image would be inside out.
    if (placement.determinant() < 0) std::reverse(mesh.indices.begin() + start, mesh.indices.end());
}

Solid::Look Solid::LookOfCopy(size_t copy, Look look) const {
    // A colour of its own drops the inherited tint, glow and metal, which belonged to the other
    // colour. Flatness and detail stay.
    if (const QColor own = _colors.empty() ? _color : InTurn(_colors, copy); own.isValid())
        look = {.color = own, .flat = look.flat, .detail = look.detail};
    // Negative means not set, so that 0 can switch off an inherited glow.
    if (_glow >= 0) look.glow = float(_glow);
    if (_metal >= 0) look.metal = float(_metal);
    look.tinted |= _tinted;
    look.flat |= _flat;
    return look;
}

Matrices Solid::Copies() const {
    QMatrix4x4 own = Translation(ToVector(_at) + QVector3D(float(_x), float(_y), float(_z)));
    own.rotate(QQuaternion::fromEulerAngles(ToVector(_turn)));
    own.scale(ToVector(_stretch, 1) * float(_scale));

    // Read from the right: the shape is scaled, turned and moved, then repeated by grid, places
    // and ring. The numbers multiply: a grid of 2 in a ring of 3 gives 6 copies.
    Matrices copies = Combine(RingCopies(), Combine(PlaceCopies(), Combine(GridCopies(), {own})));
    // Each axis doubles what is there, so "xz" gives four times the copies, the unmirrored ones
    // first.
    for (const QChar axis : _mirror) {
        QMatrix4x4 reflection;
        reflection.scale(QVector3D(1, 1, 1) - 2 * Axis(axis));
        copies = Combine({QMatrix4x4(), reflection}, copies);
    }
    return copies;
}

Matrices Solid::GridCopies() const {
    const QVector3D counts = ToVector(_grid, 1);
    // Three copies in x, 2 apart, stand at -2, 0 and 2. In y they start at 0.
    const QVector3D middle((counts.x() - 1) / 2, 0, (counts.z() - 1) / 2);
    Matrices copies;
    for (float y = 0; y < counts.y(); ++y)
        for (float z = 0; z < counts.z(); ++z)
            for (float x = 0; x < counts.x(); ++x)
                copies.push_back(Translation((QVector3D(x, y, z) - middle) * ToVector(_spacing)));
    return copies;
}

Matrices Solid::PlaceCopies() const {
    // One identity, as an empty list would leave Combine with no copies at all.
    if (_places.empty()) return {QMatrix4x4()};
    Matrices copies;
    for (const QVariant& place : _places) {
        const QList<qreal> numbers = ToNumbers(place);
        QMatrix4x4& copy = copies.emplace_back(Translation(ToVector(numbers)));
        copy.rotate(float(numbers.value(3, 0)), Axis(u'y'));
        copy.scale(float(numbers.value(4, 1)));
    }
    return copies;
}

Matrices Solid::RingCopies() const {
    // A part of a circle has a copy at both its ends.
    const int gaps = qAbs(_ringSweep) < 360 ? std::max(_ring - 1, 1) : _ring;
    // The first copy stays unturned. Four copies over 360 degrees stand at 0, 90, 180 and 270,
    // over 90 degrees at 0, 30, 60 and 90. A ring of 0 leaves nothing of the shape or its
    // children.
    Matrices copies(std::max(_ring, 0));
    for (int i = 1; i < _ring; ++i)
        copies[i].rotate(float(_ringSweep * i / gaps), Axis(_ringAxis.isEmpty() ? u'y' : _ringAxis.front()));
    return copies;
}

} // namespace vc
