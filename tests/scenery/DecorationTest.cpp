/*
 * Runs scenery behaviours in small scenes written as QML strings and checks what they do to the
 * nodes: which are visible, how they are turned, where they sit and how they sort. Each test
 * builds its own SampleScene, lets game time pass frame by frame and then reads nodes by their
 * objectName. The firework test listens to the rendered sound instead.
 */
#include "core/profile/MenuSaveData.h"
#include "engine/audio/AudioDevice.h"
#include "scenery/SampleScene.h"

namespace vc {
namespace {

TEST(LODChanger, ShowsOnlyTheLevelThatSuitsFrameRateAndDistance) {
    SampleScene game(R"(
        Node { id: eye; objectName: "Eye" }
        Node {
            Node { id: a; objectName: "0" } Node { id: b; objectName: "1" } Node { id: c; objectName: "2" }
            Node { id: own; objectName: "+" }
            Behaviour {
                type: "LODChanger"
                property list<Node> lodGos: [a, b, c]
                property var distances: [10, 20]
                property real deactivateAtDistance: 50
                property Node renderer: own
                property Node camera: eye
            }
        })");
    // The cases share one scene, so each starts from what the one before left. A bound in
    // distances belongs to the nearer level (10 still shows "0"), whereas 50 already hides
    // everything, the renderer included. At 32 frames a second distance does not count, so even 60
    // shows level 0.
    const struct {
        int framesPerSecond;
        float distance;
        std::string shown;
    } cases[] = {{28, 10, "0+"}, {28, 15, "1+"}, {28, 25, "2+"}, {28, 50, ""}, {32, 60, "0+"}, {28, 49, "2+"}};
    for (const auto& [framesPerSecond, distance, shown] : cases) {
        game.Node("Eye").SetPosition({distance, 0, 0});
        for (int frame = 0; frame < 3 * framesPerSecond; ++frame) game.Frame(1.f / framesPerSecond);
        Messenger::Notify(EMessage::CameraMovingStateChanged);
        std::string visible;
        for (const char* part : {"0", "1", "2", "+"})
            if (game.Find(part).IsVisible()) visible += part;
        EXPECT_EQ(visible, shown) << framesPerSecond << " frames a second at " << distance;
    }
}

TEST(Decoration, SpinnersTurnAboutTheirOwnOrTheScenesAxes) {
    SampleScene game(R"(
        component Tilted: Node { eulerRotation.x: 90 }
        component Turner: Behaviour { type: "Rotator"; property vector3d rotationSpeed: Qt.vector3d(0, 100, 0) }
        Tilted { objectName: "Own"; Turner {} }
        Tilted { objectName: "World"; Turner { property bool relativeToWorld: true } }
        Node { objectName: "Fixed"; Behaviour { type: "Rotate" } })");
    // At 100 degrees a second, 0.9 s makes a quarter turn. About its own axis, tilted by 90
    // degrees around x, that carries Right to +y; about the scene's y axis it carries Right to -z.
    game.RunFor(0.9f - GameRig::FrameSeconds);
    EXPECT_LT(Distance(game.Node("Own").Rotation() * Right, {0, 1, 0}), 0.01);
    EXPECT_LT(Distance(game.Node("World").Rotation() * Right, {0, 0, -1}), 0.01);
    EXPECT_LT(Distance(game.Node("Fixed").Rotation() * Right, {0, 0, -1}), 0.01);
}

TEST(Decoration, EffectsAttachThemselvesAndLayersOutweighTheOrderWithinThem) {
    SampleScene game(R"(
        component Sorted: Behaviour { type: "SetSortingLayer" }
        Node { id: mast; x: 5 }
        Model {
            objectName: "Sparks"
            Behaviour { type: "AttachableEffect"; property Node attachToTransform: mast }
            Sorted { property string sortingLayer: "Effects" }
        }
        Model { objectName: "Smoke"; Sorted { property int sortingOrderInLayer: 5 } })");
    EXPECT_EQ(game.Node("Sparks").Position().x, 5);
    // A smaller bias sorts as nearer to the camera, so Sparks must win by its layer alone against
    // Smoke's order of 5.
    EXPECT_LT(game.Find("Sparks").Get<float>("depthBias"), game.Find("Smoke").Get<float>("depthBias"));
}

TEST(Firework, KeepsBangingWhileSoundIsOn) {
    SampleScene game("FireworkDisplay {}");
    AudioDevice& speaker = game.Game().Provide<AudioDevice>(AudioDevice::OpenLoopback());
    const auto isHeardSoon = [&] {
        // Longer than a whole round, so that what is heard belongs to a later one.
        game.RunFor(6);
        // The samples are dropped on purpose: this plays out sounds that have already started, so
        // a bang from before the setting changed cannot satisfy the check below.
        speaker.Render(5);
        return game.RunUntil(
            [&] {
                const std::vector<float> samples = speaker.Render(GameRig::FrameSeconds);
                return *std::max_element(samples.begin(), samples.end()) > 0.01f;
            },
            4);
    };
    EXPECT_TRUE(isHeardSoon());
    MenuSaveData::Settings::SetSoundEnabled(false);
    EXPECT_FALSE(isHeardSoon());
}

} // namespace
} // namespace vc
