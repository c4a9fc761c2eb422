#pragma once

// Turns a line of few points into a curve.

namespace vc {

/// Replaces each inner corner with two points on its edges, `times` over. The ends stay where they are.
template <class Points> Points CutCorners(Points line, int times) {
    for (; times > 0 && line.size() > 2; --times) {
        Points cut;
        cut.push_back(line.front());
        for (auto corner = line.begin() + 1; corner + 1 != line.end(); ++corner) {
            cut.push_back((corner[0] * 3 + corner[-1]) / 4);
            cut.push_back((corner[0] * 3 + corner[1]) / 4);
        }
        cut.push_back(line.back());
        line = cut;
    }
    return line;
}

} // namespace vc
