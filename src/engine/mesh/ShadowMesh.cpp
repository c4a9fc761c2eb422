/*
 * Flattens a caster's lit triangles onto level ground, once along the sun and once straight down,
 * blurs and mixes both silhouettes into a grey picture, and lays quads over the tiles that hold
 * shadow. A change of input or a new merge leads to BakeSoon, which queues one Bake for them all.
 * Bake takes the area from Reach, paints it with Silhouette and ends in Upload, which replaces
 * picture and quads together because the quads' uv refer to that picture.
 */
#include "engine/mesh/ShadowMesh.h"

#include "engine/mesh/BakedPicture.h"

#include "engine/mesh/GreyFilters.h"

#include <QImage>
#include <QPainter>
#include <QVector2D>
#include <QtMath>

namespace vc {
namespace {

// The sides of a picture are multiples of this, LargestPicture included, so that HasShadow can
// read whole tiles without leaving the picture.
constexpr int Tile = 8;
constexpr int LargestPicture = 1024;
// With a softness of 0.4, a length of 10 needs 10 / 0.4 * 2.5 = 62.5 pixels, which Bake rounds up
// to 8 tiles or 64 pixels.
constexpr qreal PixelsPerEdge = 2.5;
/// Paving and markings lie this close to the ground, and throw no shadow.
constexpr float LowestCaster = 0.12F;
constexpr int FaintestShadow = 4;

// The shadow is the sun's, with a crisp edge, and that of the sky, which gathers widely around the caster's foot.
constexpr int SunBlur = 1, SkyBlur = 3;
// The shares add up to 1, so that the mixed value still fits a byte.
constexpr qreal SunShare = 0.66, SkyShare = 0.34;
constexpr qreal MarginInEdges = 3;

struct Vertex {
    QVector3D position;
    QVector2D uv;
};

// Slides the point down the light's ray to the level: (0, 2, 0) under light (1, 1, 0) lands at x =
// -2 on level 0. A point below the level keeps its x and z. The light must have a positive y.
QPointF Project(QVector3D point, QVector3D light, float level) {
    const QVector3D foot = point - light * (std::max(point.y() - level, 0.F) / light.y());
    return {foot.x(), foot.z()};
}

QImage Silhouette(const MergedMesh& caster, QVector3D light, float level, const QRectF& area, QSize size) {
    QImage image(size, QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The painter applies the last call first: a point is moved to the area's corner, then scaled
    // to pixels.
    painter.scale(size.width() / area.width(), size.height() / area.height());
    painter.translate(-area.topLeft());
    const auto vertices = caster.Vertices();
    const auto indices = caster.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const QVector3D a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                        c = vertices[indices[i + 2]].position;
        // The lit side of a closed body already fills its whole outline, so the triangles turned
        // away can be left out.
        const bool facesLight = QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), light) > 0;
        if (!facesLight || std::max({a.y(), b.y(), c.y()}) < level + LowestCaster) continue;
        const QPointF corners[] = {Project(a, light, level), Project(b, light, level), Project(c, light, level)};
        painter.drawConvexPolygon(corners, 3);
    }
    return image;
}

bool HasShadow(const QImage& shadow, QPoint tile) {
    for (int y = tile.y(); y < tile.y() + Tile; ++y) {
        const uchar* row = shadow.constScanLine(y) + tile.x();
        if (*std::max_element(row, row + Tile) >= FaintestShadow) return true;
    }
    return false;
}

} // namespace

// Starts with a blank tile, so that picture and geometry hold valid data before the first bake.
ShadowMesh::ShadowMesh() : _picture(new BakedPicture(this)) {
    connect(this, &ShadowMesh::inputChanged, this, &ShadowMesh::BakeSoon);
    QImage nothing(Tile, Tile, QImage::Format_Alpha8);
    nothing.fill(0);
    Upload(nothing, {});
}

void ShadowMesh::SetCaster(MergedMesh* caster) {
    // Otherwise merges of the former caster would go on causing bakes.
    if (_caster) _caster->disconnect(this);
    _caster = caster;
    if (caster) connect(caster, &MergedMesh::merged, this, &ShadowMesh::BakeSoon);
    Q_EMIT inputChanged();
}

void ShadowMesh::BakeSoon() {
    // The exchange comes last, so the flag is raised only when a bake is really queued. Bake
    // lowers it again.
    if (!_caster || _caster->TriangleCount() == 0 || std::exchange(_bakeIsDue, true)) return;
    QMetaObject::invokeMethod(this, &ShadowMesh::Bake, Qt::QueuedConnection);
}

// Takes in each vertex's foot under the sun and the one straight below it, as the sky's shadow
// falls there. The margin leaves room for the blur.
QRectF ShadowMesh::Reach() const {
    QPolygonF feet;
    for (const MeshData::Vertex& vertex : _caster->Vertices()) {
        if (vertex.position.y() >= _level)
            feet << Project(vertex.position, _sun, _level) << QPointF(vertex.position.x(), vertex.position.z());
    }
    const qreal margin = _softness * MarginInEdges;
    const QRectF reach = feet.boundingRect().adjusted(-margin, -margin, margin, margin);
    return _ground.isValid() ? reach & _ground : reach;
}

void ShadowMesh::Bake() {
    _bakeIsDue = false;
    // Project divides by the sun's height and the resolution by the softness, so neither may be
    // zero.
    if (!_caster || _sun.y() <= 0 || _softness <= 0) return;
    const QRectF area = Reach();
    if (area.isEmpty()) return;
    const auto pixels = [&](qreal length) {
        // Beyond the limit the pixels grow coarser, for each side on its own.
        return std::min(qCeil(length / _softness * PixelsPerEdge / Tile) * Tile, LargestPicture);
    };
    const QSize size(pixels(area.width()), pixels(area.height()));

    QImage shadow = Blurred(Silhouette(*_caster, _sun, _level, area, size), SunBlur);
    const QImage sky = Blurred(Silhouette(*_caster, {0, 1, 0}, _level, area, size), SkyBlur);
    uchar* const sun = shadow.bits();
    // Runs over the raw bytes, which needs both pictures to have the same size and format.
    std::transform(sun, sun + shadow.sizeInBytes(), sky.constBits(), sun,
                   [](uchar a, uchar b) { return uchar(a * SunShare + b * SkyShare); });
    Upload(shadow, area);
}

void ShadowMesh::Upload(const QImage& shadow, const QRectF& area) {
    std::vector<Vertex> vertices;
    std::vector<quint32> indices;
    const auto addCorner = [&](int x, int y) {
        const qreal u = qreal(x) / shadow.width(), v = qreal(y) / shadow.height();
        vertices.push_back({QVector3D(float(area.x() + u * area.width()), _level, float(area.y() + v * area.height())),
                            QVector2D(float(u), float(v))});
    };
    // Neighbouring tiles of a row share one quad.
    for (int y = 0; y < shadow.height(); y += Tile) {
        for (int x = 0; x < shadow.width(); x += Tile) {
            // The inner loop stops at an empty tile or the edge, and the outer step then skips
            // that tile. In a row 32 wide with shadow in the second and third tile, one quad spans
            // 8 to 24.
            const int left = x;
            while (x < shadow.width() && HasShadow(shadow, {x, y})) x += Tile;
            if (x == left) continue;
            // Counts from the vertices present before this quad's corners are added. Their order
            // makes the quad face upwards.
            for (const quint32 corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quint32(vertices.size()) + corner);
            addCorner(left, y), addCorner(left, y + Tile), addCorner(x, y + Tile), addCorner(x, y);
        }
    }
    SetTriangles(vertices, indices);
    // Has to follow SetTriangles, which clears the attributes.
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);

    _picture->setFormat(QQuick3DTextureData::R8);
    _picture->setSize(shadow.size());
    // QImage pads its rows to four bytes. Widths in multiples of eight need no padding, so the
    // bytes are already as tight as the texture expects.
    _picture->setTextureData(QByteArray(reinterpret_cast<const char*>(shadow.constBits()), shadow.sizeInBytes()));
}

} // namespace vc
