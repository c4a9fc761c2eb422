/*
 * Checks merged meshes by measuring them: volume, direction of the triangles, vertex colours and
 * triangle counts. Shapes are written as QML text and pass through Merged; Volume then gives the
 * true figure only for a closed surface that faces outwards, so one number tests much of the
 * geometry. The last test keeps the figure itself alive instead, to see its mesh follow a
 * property.
 */
#include "mesh/Shapes.h"

#include "engine/mesh/MergedMesh.h"

#include <QCoreApplication>
#include <numbers>

namespace vc {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

TEST(Shapes, AreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes are worked out by hand. The fully bevelled cube of side 2 is a unit sphere, the
    // half dome a quarter of one, and the torus a quarter of 4 * Pi * Pi. The slab is 21 less
    // three holes of 1, one of them wound the other way. A plain Box has volume 1, so a grid of 6
    // in 4 mirrored copies gives 24, and the repeated boxes give 1 + 8.
    const std::pair<const char*, float> cases[] = {
        {"Box { size: [2, 3, 4] }", 24},
        {"Box { size: [2, 3, 4]; taper: [1, 0] }", 12},
        {"Box { size: [2, 2, 2]; bevel: 1; bevelSteps: 16; centered: true }", 4 * Pi / 3},
        {"Cylinder { radius: 1; height: 2; sides: 96 }", 2 * Pi},
        {"Cone { radius: 1; height: 3; sides: 96 }", Pi},
        {"Sphere { radius: 1; sides: 96; dome: true; sweep: 180 }", Pi / 3},
        {"Torus { radius: 2; thickness: 1; sides: 48; tubeSides: 48; sweep: 90 }", Pi * Pi},
        {"Tube { path: [[0, 0, 0], [0, 0, -2]]; radius: 1; sides: 96 }", 2 * Pi},
        {"Extrusion { outline: [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0]]; depth: 2 }", 10},
        {"Slab { outline: [[0, 0], [3, 0], [7, 0], [7, 3], [0, 3]]; height: 1; holes: "
         "[[[1, 1], [2, 1], [2, 2], [1, 2]], [[3, 1], [3, 2], [4, 2], [4, 1]], [[5, 1], [6, 1], [6, 2], [5, 2]]] }",
         18},
        {"Box { x: 2; mirror: 'xz'; grid: [2, 3, 1]; spacing: [1, 1, 0] }", 24},
        {"Group { ring: 5; stretch: [-2, 1, 1]; Box { z: 9 } Box { visible: false } }", 10},
        {"Repeat { model: [1, 2]; Box { required property int modelData; scale: modelData } }", 9},
    };
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        const MeshData mesh = Merged(shape);
        // Flat sides fall a little short of the round shape, by about 0.07% for a circle of 96
        // sides, hence the margin of 1%.
        EXPECT_NEAR(Volume(mesh), volume, volume / 100);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                       &c = mesh.vertices[mesh.indices[i + 2]];
            // Fails for a triangle without area as well, since its product is 0.
            ASSERT_GT(QVector3D::dotProduct(a.normal,
                                            QVector3D::crossProduct(b.position - a.position, c.position - a.position)),
                      0);
        }
    }
}

// A cap that misses a hole or a corner no longer matches the walls, and the volume then depends on where the shape is.
TEST(Shapes, LettersWithHolesAreClosed) {
    const std::string letters = "Lettering { text: 'B8%ЖЁg'; depth: 1; ";
    const float volume = Volume(Merged(letters + "}"));
    // An empty mesh would pass the comparison below, 0 against 0.
    EXPECT_GT(volume, 1);
    EXPECT_NEAR(Volume(Merged(letters + "z: 40 }")), volume, 0.01);
}

TEST(Shapes, ChildrenInheritTheLookUntilTheyHaveAColourOfTheirOwn) {
    const MeshData mesh = Merged("Group { color: 'red'; tinted: true; Box {} Box { color: 'blue' } }");
    EXPECT_EQ(mesh.vertices.front().color, QVector3D(1, 0, 0));
    EXPECT_EQ(mesh.vertices.front().tint, 1);
    EXPECT_EQ(mesh.vertices.back().color, QVector3D(0, 0, 1));
    // A colour of its own also ends the inherited tint.
    EXPECT_EQ(mesh.vertices.back().tint, 0);
}

TEST(MergedMesh, IsMergedAgainWhenItsInputChangesAndNeverWithoutAWindow) {
    const std::string stack = "Figure { id: f; property int n: 1; rebuildOn: n; Box { grid: [1, f.n, 1] } }";
    const auto triangles = [](const QObject& figure) {
        return figure.property("mesh").value<MergedMesh*>()->TriangleCount();
    };

    const auto figure = CreateFromQml(stack);
    EXPECT_EQ(triangles(*figure), 12);
    figure->setProperty("n", 3);
    // The new mesh is looked for only after events have run: 3 boxes of 12 triangles each.
    QCoreApplication::processEvents();
    EXPECT_EQ(triangles(*figure), 36);

    const TestGame withoutWindow({.scene = ""});
    EXPECT_EQ(triangles(*CreateFromQml(stack)), 0);
}

} // namespace
} // namespace vc
