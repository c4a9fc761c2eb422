/*
 * Bakes the shade that a mesh casts on the ground into a texture. Heights draws the caster as a
 * grey picture in which each pixel holds the greatest height whose shadow falls there, once along
 * the sun and once from straight above. The bake then blurs and thresholds these pictures and
 * packs them into one texel: mean height, greatest height and combined shade. Work is split into
 * bands of rows, and each band writes its own rows only, so bands need no lock between them.
 */
#include "engine/mesh/ShadeMap.h"

#include "engine/mesh/GreyFilters.h"

#include <QVector2D>

namespace vc {
namespace {

constexpr int White = 255;
/// The sky's shade is so soft that a coarser picture holds it.
constexpr int SkyCoarseness = 4;
// The shares add up to more than 1, so the sum has to be limited where both shades are full.
constexpr float SunShare = 0.8F, SkyShare = 0.5F;

// Twice the signed area of the triangle in the picture plane; z plays no part.
float Cross(QVector3D from, QVector3D to, QVector3D point) {
    return (to.x() - from.x()) * (point.y() - from.y()) - (to.y() - from.y()) * (point.x() - from.x());
}

/// Raises the pixels within a triangle, whose corners are (column, row, value), to its values, in the rows of `band`.
void Raise(uchar* pixels, qsizetype rowLength, const QRect& band, QVector3D a, QVector3D b, QVector3D c) {
    const float area = Cross(a, b, c);
    // Rows grow downwards, so a triangle that runs counter-clockwise to the eye has a negative
    // area: (0, 0), (0, 4), (4, 0) gives -16. Leaving at 0 as well keeps the divisions below
    // valid.
    if (area >= 0) return; // It faces away from the light.
    const auto [left, right] = std::minmax({a.x(), b.x(), c.x()});
    const auto [top, bottom] = std::minmax({a.y(), b.y(), c.y()});
    const QRect box = QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))) & band;
    // The right and bottom of a QRect are inclusive, hence <=. A triangle outside the band leaves
    // an empty box and no pass.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        uchar* const row = pixels + y * rowLength;
        for (int x = box.left(); x <= box.right(); ++x) {
            const QVector3D centre(float(x) + 0.5F, float(y) + 0.5F, 0);
            // The shares of the three corners at the pixel's centre. They add up to 1, and a
            // negative one means that the centre lies outside.
            const float ofA = Cross(b, c, centre) / area, ofB = Cross(c, a, centre) / area, ofC = 1 - ofA - ofB;
            if (std::min({ofA, ofB, ofC}) < 0) continue;
            row[x] = std::max(row[x], uchar(std::clamp<float>(ofA * a.z() + ofB * b.z() + ofC * c.z(), 0, White)));
        }
    }
}

// Takes its own copy: bits() detaches it, so the caller's picture keeps its heights for the other
// filters.
QImage Above(QImage heights, uchar level) {
    uchar* const pixels = heights.bits();
    std::transform(pixels, pixels + heights.sizeInBytes(), pixels,
                   [&](uchar height) { return height > level ? White : 0; });
    return heights;
}

} // namespace

QImage ShadeMap::Heights(QVector3D light, int pixels) const {
    QImage image(pixels, pixels, QImage::Format_Grayscale8);
    image.fill(0);
    const auto vertices = _caster->Vertices();
    const auto indices = _caster->Indices();
    const auto corner = [&](size_t index) {
        // Slides the point along the light down to y = 0, which needs light.y() to be other than
        // 0. With a light of (1, 2, 0) the point (3, 4, 0) lands at (1, 0, 0). The origin falls in
        // the middle of the picture.
        const QVector3D point = vertices[indices[index]].position, foot = point - light * (point.y() / light.y());
        return QVector3D((foot.x() / _width + 0.5F) * float(pixels), (foot.z() / _width + 0.5F) * float(pixels),
                         point.y() / _ceiling * White);
    };
    // Projected once up front, because every band goes through all the triangles.
    std::vector<QVector3D> corners(indices.size());
    for (size_t i = 0; i < indices.size(); ++i) corners[i] = corner(i);
    // bits() may detach the picture, so it is called once before the bands begin.
    uchar* const bits = image.bits();
    InBands(pixels, [&](int first, int end) {
        const QRect band(0, first, pixels, end - first);
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const QVector3D a = corners[i], b = corners[i + 1], c = corners[i + 2];
            // Skips triangles that do not rise above the floor at any corner.
            if (std::max({a.z(), b.z(), c.z()}) > _floor / _ceiling * White)
                Raise(bits, image.bytesPerLine(), band, a, b, c);
        }
    });
    return image;
}

void ShadeMap::bake() {
    // Without a caster, or with the sun at or below the horizon, the texture stays as it was.
    if (!_caster || _sun.y() <= 0) return;
    const auto floor = uchar(_floor / _ceiling * White);
    const QImage heights = Heights(_sun, _pixels);
    const QImage mean = Blurred(heights, 1), highest = Spread(heights, 2);
    const QImage sun = Blurred(Above(heights, floor), 1);
    // Smooth scaling may change the pixel format, and the loop below reads one byte per pixel, so
    // the picture is converted back to grey.
    const QImage sky = Blurred(Above(Heights({0, 1, 0}, _pixels / SkyCoarseness), floor), 1)
                           .scaled(heights.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_Grayscale8);

    // The fill also sets the fourth byte of each texel, which the loop leaves at 255.
    QByteArray bytes(qsizetype(_pixels) * _pixels * 4, char(White));
    char* const texels = bytes.data();
    InBands(_pixels, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uchar *means = mean.constScanLine(y), *highests = highest.constScanLine(y);
            const uchar *suns = sun.constScanLine(y), *skies = sky.constScanLine(y);
            char* out = texels + qsizetype(y) * _pixels * 4;
            for (int x = 0; x < _pixels; ++x, out += 4) {
                out[0] = char(means[x]);
                out[1] = char(highests[x]);
                // Full sun shade gives 204 and full sky shade 127; together they reach 331, so the
                // limit is applied as an int before the value is narrowed to a byte.
                out[2] = char(std::min(int(float(suns[x]) * SunShare + float(skies[x]) * SkyShare), White));
            }
        }
    });
    setFormat(RGBA8);
    setSize(heights.size());
    setTextureData(bytes);
}

} // namespace vc
