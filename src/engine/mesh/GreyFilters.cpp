#include "engine/mesh/GreyFilters.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace vc {
namespace {

/// Below this, starting a thread would cost more than the rows it spares.
constexpr int FewestRowsInABand = 64;
constexpr int MostBands = 8;

/// Folds the square around each pixel into one value: first the rows above and below, then the neighbours in the row.
template <class Fold> QImage FoldSquares(const QImage& image, int radius, Fold fold, float scale) {
    QImage result(image.size(), image.format());
    const int width = image.width();
    // Taken once: asking the picture for each row from several threads would count its changes from each.
    uchar* const out = result.bits();
    InBands(image.height(), [&](int first, int end) {
        std::vector<int> columns(width + 2 * radius), squares(width);
        for (int y = first; y < end; ++y) {
            std::fill(columns.begin(), columns.end(), 0);
            const auto inside = columns.begin() + radius;
            for (int near = y - radius; near <= y + radius; ++near)
                std::transform(inside, inside + width, image.constScanLine(std::clamp(near, 0, image.height() - 1)),
                               inside, fold);
            std::fill(columns.begin(), inside, inside[0]);
            std::fill(inside + width, columns.end(), inside[width - 1]);

            std::copy_n(columns.begin(), width, squares.begin());
            for (int shift = 1; shift <= 2 * radius; ++shift)
                std::transform(squares.begin(), squares.end(), columns.begin() + shift, squares.begin(), fold);
            std::transform(squares.begin(), squares.end(), out + qsizetype(y) * result.bytesPerLine(),
                           // NOLINTNEXTLINE(bugprone-incorrect-roundings): sums of pixels are never negative.
                           [&](int value) { return uchar(float(value) * scale + 0.5F); });
        }
    });
    return result;
}

} // namespace

// The shadows of the board are baked while the player waits for it, and a picture of two million pixels takes a
// single processor several frames.
void InBands(int rows, const std::function<void(int first, int end)>& work) {
    const int bands =
        std::clamp(std::min(rows / FewestRowsInABand, int(std::thread::hardware_concurrency())), 1, MostBands);
    std::vector<std::jthread> others;
    for (int band = 1; band < bands; ++band)
        others.emplace_back([&, band] { work(rows * band / bands, rows * (band + 1) / bands); });
    work(0, rows / bands);
}

QImage Blurred(QImage image, int radius) {
    const auto side = float(2 * radius + 1);
    for (int pass = 0; pass < 2; ++pass) image = FoldSquares(image, radius, std::plus<int>(), 1 / (side * side));
    return image;
}

QImage Spread(const QImage& image, int radius) {
    return FoldSquares(
        image, radius, [](int a, int b) { return std::max(a, b); }, 1);
}

} // namespace vc
