#pragma once

// Filters for the pictures of one byte a pixel in which shadows are baked.

#include <QImage>

namespace vc {

/// Two box blurs of the given radius, which come close to a Gaussian one.
QImage Blurred(QImage image, int radius);

/// Each pixel becomes the greatest of those within the radius.
QImage Spread(const QImage& image, int radius);

} // namespace vc
