/*
 * Renders the game's sound into memory and judges it by its loudest sample. The audio device is
 * replaced through the rig's prepare option; tests then switch music and sound through the
 * settings, post messages and compare what Listen returns with Silence or with an earlier measure
 * of the ambience. The last tests look for missing clips and inspect the decoded samples
 * themselves.
 */
#include "core/profile/MenuSaveData.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "support/TestBoard.h"
#include "support/TestGame.h"

namespace vc {
namespace {

namespace Settings = MenuSaveData::Settings;

void PlugInLoopback(Application& application) {
    application.Provide<AudioDevice>(AudioDevice::OpenLoopback());
}

/// The loudest sample of the next half second, once what was stopped has died away.
float Listen() {
    App().Service<AudioDevice>().Render(0.02f);
    const std::vector<float> samples = App().Service<AudioDevice>().Render(0.5f);
    return *std::max_element(samples.begin(), samples.end());
}

constexpr float Silence = 1e-4f;

TEST(Sound, ComesWhenItShouldAndNotWhenSwitchedOff) {
    TestGame game({.prepare = PlugInLoopback});
    // Sound effects are switched off first, so what is still heard can only be the music.
    Settings::SetSoundEnabled(false);
    EXPECT_GT(Listen(), 0.02f) << "the music";
    Settings::SetMusicEnabled(false);
    EXPECT_LT(Listen(), Silence);
    game.Press("BTN_Settings");
    EXPECT_LT(Listen(), Silence);

    Settings::SetSoundEnabled(true);
    const float ambience = Listen();
    EXPECT_GT(ambience, Silence);
    Messenger::Notify(EMessage::ConfettiEnabled);
    EXPECT_GT(Listen(), 2 * ambience);
}

// The menu builds the seats; a board opened without it, as tools do, has none and stays silent, but for its loops.
TEST(Sound, TheBoardIsQuietWhileItSetsUpAndForGoodWithoutTheMenusSeats) {
    for (const bool fromMenu : {true, false}) {
        const auto board =
            fromMenu ? std::make_unique<TestBoard>(BoardRig::NewGame{}, GameRig::Options{.prepare = PlugInLoopback})
                     : std::make_unique<TestBoard>("HH", GameRig::Options{.prepare = PlugInLoopback});
        Settings::SetMusicEnabled(false);
        const float ambience = Listen();
        ASSERT_GT(ambience, Silence) << fromMenu;
        // The same post is made twice: during set-up it must stay inaudible on both boards, and
        // after 1.1 seconds it must be heard on the board with seats alone. Switching the sound
        // off follows the same rule: it silences the loops from then on, and just where there are
        // seats.
        Messenger::Notify(EMessage::TimerCountdownExecuted);
        EXPECT_LT(Listen(), 2 * ambience) << fromMenu;
        // Not heard yet, so the loops go on.
        Settings::SetSoundEnabled(false);
        EXPECT_GT(Listen(), Silence) << fromMenu;
        Settings::SetSoundEnabled(true);

        board->RunFor(1.1f);
        Settings::SetSoundEnabled(false);
        EXPECT_EQ(Listen() < Silence, fromMenu) << fromMenu;
        Settings::SetSoundEnabled(true);
        Messenger::Notify(EMessage::TimerCountdownExecuted);
        EXPECT_EQ(Listen() > 2 * ambience, fromMenu) << fromMenu;
    }
}

TEST(Sound, EverySquareHasAClip) {
    TestBoard board(BoardRig::NewGame{});
    // Posts made during set-up stay silent, so without this wait the loop could pass without
    // trying a clip.
    board.RunFor(1.1f);
    for (int land = 0; land < Constants::LandsCount; ++land) {
        board.Place(0, land);
        Messenger::Notify(EMessage::LandReached);
    }
    EXPECT_FALSE(board.HasLogged("There is no audio clip"));
}

TEST(Sound, NoClipIsMissingOrClippedAndNoLoopHasASeam) {
    TestBoard board("HH");
    const auto decode = [](const std::string& name) {
        return AudioClip::Decode(Resources::Load(AudioClip::PathOf(name)));
    };
    for (const std::string& name : board.Find("SoundManager").Get<std::vector<std::string>>("gameSounds")) {
        const AudioClip clip = decode(name);
        const auto [lowest, highest] = std::minmax_element(clip.samples.begin(), clip.samples.end());
        EXPECT_THAT(std::max<int>(-*lowest, *highest), testing::AllOf(testing::Gt(2000), testing::Lt(29000))) << name;
    }
    for (const char* name : {"Sea", "Birds", "Engine", "MenuMusic", "BoardMusic"}) {
        const AudioClip loop = decode(name);
        // Compares the first channel at both ends: with two channels and 8 samples, index 6 opens
        // the last frame. A larger step would be heard as a click when the loop starts again.
        EXPECT_NEAR(loop.samples.front(), loop.samples[loop.samples.size() - loop.channels], 1000) << name;
    }
}

} // namespace
} // namespace vc
