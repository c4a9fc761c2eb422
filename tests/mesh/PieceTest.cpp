/*
 * Builds tokens and dice from QML and measures their merged meshes. Evaluate reads the names out
 * of the QML itself, so a newly listed figurine or pip style is measured too, once the expected
 * count is raised.
 */
#include "mesh/Shapes.h"

#include "engine/mesh/MergedMesh.h"

#include <fmt/core.h>

namespace vc {
namespace {

QStringList Evaluate(const std::string& list) {
    return CreateFromQml("TokenModel { property var result: " + list + " }")->property("result").toStringList();
}

TEST(Tokens, EachHasItsOwnFigurineAndFitsItsSlot) {
    const QStringList names = Evaluate("Object.keys(figurines)");
    EXPECT_EQ(names.size(), 14);
    // A set drops duplicates, so two names that led to the same figurine would leave it smaller
    // than the list.
    QSet<int> triangleCounts;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto token = CreateFromQml("TokenModel { name: '" + name.toStdString() + "' }");
        const MergedMesh& mesh = *token->property("mesh").value<MergedMesh*>();
        triangleCounts << mesh.TriangleCount();
        EXPECT_THAT(mesh.boundsMax().y(), testing::AllOf(testing::Gt(4.5), testing::Lt(7.8)));
        EXPECT_LT(mesh.boundsMax().x() - mesh.boundsMin().x(), 6.4);
    }
    EXPECT_EQ(triangleCounts.size(), names.size());
}

// The physics reads a die by these directions.
TEST(Dice, EveryFaceShowsAsManyPipsAsItCounts) {
    // faces[value - 1] is the side of that value; opposite sides add up to 7, such as 1 up and 6
    // down.
    const QVector3D faces[] = {{0, 1, 0}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    const QStringList names =
        Evaluate("Object.keys(DieStyles.byName).filter(name => DieStyles.byName[name].marks !== 'numerals')");
    EXPECT_EQ(names.size(), 14);
    for (const QString& name : names) {
        // Lime is pure green, (0, 1, 0), which lets the marks be picked out by colour.
        const MeshData die = Merged(fmt::format(
            "DieShape {{ style: Object.assign({{}}, DieStyles.byName.{}, {{ ink: 'lime' }}) }}", name.toStdString()));
        const auto inkOn = [&](QVector3D face) {
            return std::count_if(die.vertices.begin(), die.vertices.end(), [&](const MeshData::Vertex& vertex) {
                return vertex.color == QVector3D(0, 1, 0) && QVector3D::dotProduct(vertex.position, face) > 0.95F;
            });
        };
        // With no ink at all the comparisons below would pass as 0 == 0.
        ASSERT_GT(inkOn(faces[0]), 0);
        for (int value = 2; value <= 6; ++value)
            EXPECT_EQ(inkOn(faces[value - 1]), value * inkOn(faces[0])) << name.toStdString();
    }
}

} // namespace
} // namespace vc
