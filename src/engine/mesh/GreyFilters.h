#pragma once

// Filters for the pictures of one byte a pixel in which shadows are baked.

#include <QImage>
#include <functional>

namespace vc {

/// Runs `work(first, end)` on bands of the rows [0, rows) at once, each on a thread of its own, and returns when all
/// are done. Each band must write only to its own rows, so that the result is the same however they are cut.
void InBands(int rows, const std::function<void(int first, int end)>& work);

/// Two box blurs of the given radius, which come close to a Gaussian one.
QImage Blurred(QImage image, int radius);

/// Each pixel becomes the greatest of those within the radius.
QImage Spread(const QImage& image, int radius);

} // namespace vc
