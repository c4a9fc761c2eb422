/*
 * Builds a tube by setting a ring of points around each point of a spine, then joins the rings
 * with a skin and closes both ends with caps.
 */
#include "engine/mesh/TubeShape.h"

#include "engine/mesh/CutCorners.h"
#include "engine/mesh/Polyhedron.h"

#include <QQuaternion>
#include <QtMath>

namespace vc {
namespace {

// Lengthens the spine by a quarter circle. An end of radius 1 gets points 0.5, 0.87 and 1 further
// on, with radii 0.87, 0.5 and about 0. Needs two points to know the direction.
void RoundOffEnd(std::vector<QVector4D>& spine) {
    constexpr int Steps = 3;
    const QVector4D end = spine.back();
    const QVector3D onwards = (end - spine[spine.size() - 2]).toVector3D().normalized();
    for (int step = 1; step <= Steps; ++step) {
        const float angle = float(M_PI_2) * float(step) / Steps;
        spine.emplace_back(end.toVector3D() + onwards * end.w() * std::sin(angle), end.w() * std::cos(angle));
    }
}

} // namespace

std::vector<QVector4D> TubeShape::Spine() const {
    std::vector<QVector4D> spine;
    for (const QVariant& point : _path) {
        const QList<qreal> numbers = ToNumbers(point);
        spine.emplace_back(ToVector(numbers), numbers.value(3, _radius));
    }
    spine = CutCorners(spine, _smooth);
    // Each pass rounds the back and reverses the spine, so two passes treat both ends and restore
    // the order.
    for (int end = 0; end < 2 && _rounded && spine.size() > 1; ++end) {
        RoundOffEnd(spine);
        std::reverse(spine.begin(), spine.end());
    }
    return spine;
}

void TubeShape::Form(Polyhedron& form) {
    const std::vector<QVector4D> spine = Spine();
    if (spine.size() < 2) return;
    const auto direction = [&](size_t to) {
        // The first and last ring thus follow their only segment, while the others halve the angle
        // between two.
        to = std::clamp<size_t>(to, 1, spine.size() - 1);
        return (spine[to] - spine[to - 1]).toVector3D().normalized();
    };

    // Each ring is turned from the last by the least amount, so the tube does not twist.
    QQuaternion frame;
    const int sides = Detailed(_sides);
    std::vector<Polyhedron::Ring> rings(spine.size());
    for (size_t i = 0; i < spine.size(); ++i) {
        frame = QQuaternion::rotationTo(frame * QVector3D(0, 0, 1), direction(i) + direction(i + 1)) * frame;
        for (int side = 0; side < sides; ++side) {
            // The half step turns flat sides, not corners, towards the frame's axes when there are
            // four.
            const float angle = 2 * float(M_PI) * (float(side) + 0.5F) / float(sides);
            rings[i].push_back(spine[i].toVector3D() +
                               frame * QVector3D(std::cos(angle), std::sin(angle), 0) * spine[i].w());
        }
    }
    form.AddSkin(rings);
    // Reversed, so that it faces away from the tube as the other cap does.
    form.AddCap({rings.front().rbegin(), rings.front().rend()});
    form.AddCap(rings.back());
}

} // namespace vc
