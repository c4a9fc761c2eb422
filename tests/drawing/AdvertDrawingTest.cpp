#include "support/TestGame.h"

namespace vc {
namespace {

// The parade is made only once the advert is drawn, so only a real window shows whether it comes.
TEST(AdvertDrawing, ADrawnAdvertShowsItsParadeInStepWithTheCountdown) {
    TestGame game({.windowSize = Vector2{640, 360}});
    Messenger::Notify(EInteraction::WatchVideoAdBtnPressed);
    game.RunFor(3);
    const SceneObject parade = game.Find("AdvertSheet/Parade");
    ASSERT_TRUE(parade);
    EXPECT_NEAR(parade.Get<float>("time"), 3, 0.5f);
}

} // namespace
} // namespace vc
