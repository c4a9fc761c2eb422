/*
 * Replaces a glowing sphere 24 times by one of another colour and reads the middle pixel after
 * each change, so a mesh left over from the destroyed view would show as the wrong red.
 */
#include "app/AppWindow.h"
#include "engine/scene/SceneLibrary.h"
#include "support/TestGame.h"

#include <QCoreApplication>

namespace vc {
namespace {

TEST(MeshDrawing, ANewViewNeverShowsTheMeshOfADestroyedOne) {
    TestGame game({.scene = "", .windowSize = Vector2{640, 360}});
    GameRig::Library().Define("Views", R"(
        import QtQuick
        import Vellocarta
        Item {
            id: views
            property color color
            function show(color) { view.active = false; views.color = color; view.active = true }
            Showcase { width: 8; height: 8; Figure { Box {} } }
            Loader { id: view; anchors.fill: parent; sourceComponent: Showcase { Figure { Sphere { radius: 5; color: views.color; glow: 1 } } } }
        })");
    game.Game().Scenes().LoadAsync("Views");
    game.Frame();
    for (std::uint8_t red = 0; red < 240; red += 10) {
        game.Game().Scenes().Root().Call("show", {Color{red, 0, 0}});
        game.Frame();
        // Objects given to deleteLater go now rather than at some later time, so the old view is
        // really gone before the picture is taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NEAR(game.GetWindow()->grabWindow().pixelColor(320, 180).red(), red, 2);
    }
}

} // namespace
} // namespace vc
