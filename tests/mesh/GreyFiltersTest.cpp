#include "engine/mesh/GreyFilters.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace vc {
namespace {

/// Each pixel of the result folds the square around the same pixel of `image`, whose edges repeat outwards.
template <class Fold> QImage EachSquare(const QImage& image, int radius, Fold fold) {
    QImage result(image.size(), image.format());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            std::vector<int> square;
            for (int near = y - radius; near <= y + radius; ++near)
                for (int beside = x - radius; beside <= x + radius; ++beside)
                    square.push_back(image.constScanLine(
                        std::clamp(near, 0, image.height() - 1))[std::clamp(beside, 0, image.width() - 1)]);
            result.scanLine(y)[x] = fold(square);
        }
    return result;
}

QImage BoxBlur(const QImage& image, int radius) {
    const auto side = float(2 * radius + 1);
    return EachSquare(image, radius, [&](const std::vector<int>& square) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): sums of pixels are never negative.
        return uchar(float(std::accumulate(square.begin(), square.end(), 0)) * (1 / (side * side)) + 0.5F);
    });
}

// Tall enough to be cut into several bands, and of a height that they do not divide.
TEST(GreyFilters, GiveEveryRowWhatTheWholePictureGivesIt) {
    QImage noise(131, 517, QImage::Format_Grayscale8);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.scanLine(y)[x] = uchar(random.bounded(256));

    for (const int radius : {1, 2}) {
        EXPECT_EQ(Blurred(noise, radius), BoxBlur(BoxBlur(noise, radius), radius)) << radius;
        EXPECT_EQ(Spread(noise, radius), EachSquare(noise, radius,
                                                    [](const std::vector<int>& square) {
                                                        return uchar(*std::max_element(square.begin(), square.end()));
                                                    }))
            << radius;
    }
}

} // namespace
} // namespace vc
