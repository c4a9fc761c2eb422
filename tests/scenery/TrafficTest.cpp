/*
 * Drives vehicles along waypoint paths and checks where they are, how fast they go and whether
 * they let each other pass. SquarePath writes the QML for a spawner and its path, SampleScene runs
 * it, and Agents fetches the vehicles that have appeared. The expected positions follow from a
 * speed of 5 units a second on sides of 20 units. The last test runs the island's own traffic for
 * fifteen minutes of game time.
 */
#include "presentation/scenery/traffic/WaypointAgent.h"
#include "scenery/SampleScene.h"

#include <fmt/core.h>

namespace vc {
namespace {

/// A path around a square of 20 whose nodes `starts` spawn a default vehicle, which never draws its speed at random.
std::string SquarePath(const char* starts, const char* pathSettings, const char* spawnerSettings = "") {
    // The spawner below finds this template by the name "Cart", so it has to be defined before the
    // scene is built.
    SampleScene::Define("templates/Cart", R"(Node {
        Behaviour { type: "WaypointAgent"; property string rotationMode: "Snap" }
        Behaviour { type: "VehicleObstacleDetector" }
        Behaviour { type: "TrafficObstacle" }
    })");
    // Doubled braces are literal ones for fmt; the three single pairs take the path settings, the
    // spawner settings and the start list, which is not the order of the parameters. Nodes 0 to 3
    // lie at (0, 0), (20, 0), (20, 20) and (0, 20) in x and z.
    return fmt::format(R"(Node {{ Node {{
        Behaviour {{ type: "WaypointPath"; {} }}
        Behaviour {{ type: "WaypointAgentSpawner"; property var agentsToSpawn: ["Cart"]; {} }}
        Repeater3D {{
            model: 4
            Node {{
                id: node
                required property int index
                x: [0, 20, 20, 0][index]; z: [0, 0, 20, 20][index]
                Behaviour {{ type: "WaypointNode"; property bool isSpawnNode: {}.includes(node.index) }}
            }}
        }}
    }} }})",
                       pathSettings, spawnerSettings, starts);
}

constexpr const char* Looping = "property bool loop: true";

// The pointers belong to the scene. Call this again after time has passed, since agents may have
// been spawned or destroyed.
std::vector<WaypointAgent*> Agents(GameRig& game) {
    return game.Find("Agents").GetComponentsInChildren<WaypointAgent>();
}

TEST(Traffic, SpawnsOnEachSpawnNodeFacingTheNextAndAgainAtItsRate) {
    SampleScene game(SquarePath("[0, 3]", Looping, "property real spawnDelay: 1; property bool endlessSpawn: true"));
    game.RunFor(0.9f);
    EXPECT_TRUE(Agents(game).empty());
    ASSERT_TRUE(game.RunUntil([&] { return Agents(game).size() == 2; }, 0.2f));
    EXPECT_LT(Distance(Agents(game)[0]->GetTransform().Rotation() * Forward, {1, 0, 0}), 0.001);
    EXPECT_LT(Distance(Agents(game)[1]->GetTransform().Rotation() * Forward, {0, 0, -1}), 0.001);
    EXPECT_EQ(Agents(game)[1]->GetTransform().Position(), (Vector3{0, 0, 20}));
    // Only one more round comes in these five seconds, so spawnDelay sets the wait before the
    // first round and not the time between rounds.
    game.RunFor(5.1f);
    EXPECT_EQ(Agents(game).size(), 4);
}

TEST(Traffic, WarnsAboutAPathWithoutSpawnNodes) {
    SampleScene game(SquarePath("[]", Looping));
    game.RunFor(0.1f);
    EXPECT_TRUE(game.HasLogged("Spawn nodes not found"));
}

TEST(Traffic, AtThePathsEndAnAgentGoesRoundStaysOrDisappears) {
    const auto positionsAfterALap = [](const char* settings) {
        SampleScene game(SquarePath("[0]", settings));
        // 14 s at 5 units a second is 70 units. A looping agent is then halfway down the last
        // side, at z = 10; without the loop the path ends at node 3 after 60 units, at z = 20.
        game.RunFor(14);
        std::vector<float> zs;
        for (const WaypointAgent* agent : Agents(game)) zs.push_back(agent->GetTransform().Position().z);
        return zs;
    };
    using namespace testing;
    EXPECT_THAT(positionsAfterALap(Looping), ElementsAre(FloatNear(10, 1)));
    EXPECT_THAT(positionsAfterALap(""), ElementsAre(20));
    EXPECT_THAT(positionsAfterALap("property bool destroyAgentOnPathCompleted: true"), IsEmpty());
}

TEST(Traffic, BrakesWithinASecondForAnObstacleOnItsLayersAndDrivesOnWhenItIsGone) {
    SampleScene game(SquarePath("[0]", Looping) + R"(
        Node { x: 4; Behaviour { type: "TrafficObstacle"; property int layer: 1 } }
        Node { objectName: "Crate"; x: 15; Behaviour { type: "TrafficObstacle" } })");
    // By now the cart is near x = 6.5 and has passed the obstacle at 4, which is on another layer,
    // at full speed.
    game.RunFor(1.3f);
    const WaypointAgent& cart = *Agents(game).at(0);
    EXPECT_EQ(cart.MovementSpeed(), 5);
    ASSERT_TRUE(game.RunUntil([&] { return cart.MovementSpeed() < 5; }, 0.3f));
    game.RunFor(0.5f);
    // Speed falls evenly from 5 to 0 within a second, so half is left after half a second. Braking
    // takes 2.5 units: begun at about x = 7, it ends near 9.5.
    EXPECT_NEAR(cart.MovementSpeed(), 2.5, 0.15);
    game.RunFor(20);
    EXPECT_NEAR(cart.GetTransform().Position().x, 9.5, 0.3);

    game.Find("Crate").Destroy();
    game.RunFor(1.1f);
    EXPECT_EQ(cart.MovementSpeed(), 5);
}

TEST(Traffic, VehiclesThatMeetHeadOnDoNotWaitForEver) {
    SampleScene game(SquarePath("[0]", Looping) + R"(
        Node { Route { points: [[20, 0], [-200, 0]]; starts: [0]; agents: ["Cart"] } })");
    // Both carts use the line z = 0 in opposite directions. Each has to cover 25 units, 5 s of
    // free driving, which leaves 7 s for giving way.
    game.RunFor(12);
    EXPECT_GT(Agents(game).at(0)->GetTransform().Position().z, 5);
    EXPECT_LT(Agents(game).at(1)->GetTransform().Position().x, -5);
}

TEST(Traffic, TheIslandsCarsKeepMovingKeepApartAndLeaveTheGamesRandomSourceAlone) {
    SampleScene game("IslandTraffic {}");
    // This is a copy of the generator's state. If the traffic drew even one number from the game's
    // source, the two would differ at the end.
    Random untouched = game.Game().Rng();
    game.RunFor(1);
    const std::vector<WaypointAgent*> agents = Agents(game);
    const Transform ducks = game.Node("Ducks");
    std::vector<float> stoodFor(agents.size());
    for (int second = 0; second < 900; ++second) {
        game.RunFor(1);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            // Counts the seconds in a row at which an agent was found at a speed of 1 or less; one
            // faster sample starts the count again.
            stoodFor[i] = agents[i]->MovementSpeed() > 1 ? 0 : stoodFor[i] + 1;
            ASSERT_LT(stoodFor[i], 20) << agents[i]->GameObject().Name();
            const Vector3 position = agents[i]->GetTransform().Position();
            ASSERT_GT(Distance(position, ducks.Position()), 3.5) << "after " << second << " s";
            for (std::size_t other = 0; other < i; ++other)
                ASSERT_GT(Distance(position, agents[other]->GetTransform().Position()), 3.5)
                    << "after " << second << " s";
        }
    }
    EXPECT_EQ(game.Game().Rng().Next(), untouched.Next());
}

} // namespace
} // namespace vc
