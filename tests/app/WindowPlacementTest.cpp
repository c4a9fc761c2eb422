/*
 * Checks that a window's stored place survives being written and parsed, that malformed lines are
 * refused, and that a place is fitted to the screens now present. It works on plain rectangles, so
 * no real screen is needed.
 */
#include "app/WindowPlacement.h"

#include <gmock/gmock.h>

namespace vc {
namespace {

using EState = WindowPlacement::EState;

TEST(WindowPlacement, ReadsWhatItWroteAndNothingElse) {
    const WindowPlacement placement{QRect(-300, 40, 1000, 600), EState::FullScreen};
    const auto read = WindowPlacement::Parse(placement.ToLine());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->normal, placement.normal);
    EXPECT_EQ(read->state, EState::FullScreen);

    // Each line has one fault: nothing at all, no state, a word too many, a word for a number, no
    // width, a negative height, an unknown state.
    for (const char* line : {"", "10 20 800 600", "10 20 800 600 normal extra", "ten 20 800 600 normal",
                             "10 20 0 600 normal", "10 20 800 -1 maximized", "10 20 800 600 sideways"})
        EXPECT_FALSE(WindowPlacement::Parse(line)) << line;
}

// Two screens side by side, each less its panel.
TEST(WindowPlacement, LandsWhollyOnAScreenThatIsThere) {
    const std::vector<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};
    const QSize minimum(640, 360);
    const struct {
        const char* what;
        QRect stored, shown;
    } cases[] = {
        {"on the first screen", QRect(100, 80, 1280, 720), QRect(100, 80, 1280, 720)},
        {"on the second screen", QRect(2000, 100, 1000, 600), QRect(2000, 100, 1000, 600)},
        {"across both, mostly on the second", QRect(1800, 100, 1000, 600), QRect(1920, 100, 1000, 600)},
        {"partly below the first", QRect(100, 900, 1280, 720), QRect(100, 320, 1280, 720)},
        {"on a screen that has gone", QRect(4000, 100, 1000, 600), QRect(460, 220, 1000, 600)},
        {"larger than its screen", QRect(2000, 0, 1600, 1200), QRect(1920, 0, 1280, 984)},
        {"smaller than the least size", QRect(100, 80, 200, 100), QRect(100, 80, 640, 360)},
    };
    // The third window spans 1800 to 2800, 880 of it on the second screen, so it moves to 1920.
    // The fourth rises to 1040 - 720 = 320. The fifth is centred on the first screen: (1920 -
    // 1000) / 2 = 460 and (1040 - 600) / 2 = 220.
    for (const auto& [what, stored, shown] : cases)
        EXPECT_EQ(WindowPlacement{stored}.Fitted(screens, minimum), shown) << what;
    EXPECT_EQ(WindowPlacement{QRect(5, 6, 700, 400)}.Fitted({}, minimum), QRect(5, 6, 700, 400)) << "no screen known";
}

} // namespace
} // namespace vc
