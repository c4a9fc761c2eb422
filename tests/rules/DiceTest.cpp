/*
 * Checks the dice at two levels. DiceThrow and DieBody are stepped directly, without a board, to
 * show that throws settle, repeat exactly and reject impossible values. The later tests run a
 * TestBoard and follow a roll from its request to the posted result and the dice on show.
 */
#include "harness/Throws.h"
#include "rules/dice/Die.h"
#include "rules/dice/RollDiceManager.h"
#include "support/TestBoard.h"

#include <limits>

namespace vc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Leaves out dice whose object is inactive, so an empty list means that none is on show.
std::vector<Die*> ShownDice() {
    auto dice = RollDiceManager::Instance().GameObject().GetComponentsInChildren<Die>();
    std::erase_if(dice, [](const Die* die) { return !die->GameObject().ActiveSelf(); });
    return dice;
}

TEST(Dice, EveryThrowEndsFlatInTheTrayAndKeepsItsFaces) {
    // The fixed seed makes all 500 throws repeatable, and the index in a failure names the throw.
    Random random(7);
    for (int i = 0; i < 500; ++i) {
        const ThrowValues values = CalcRollValues(random.Range(0.0f, 1.0f), random);
        ASSERT_TRUE(values.IsPossible());
        DiceThrow dice(values);
        while (!dice.Result()) dice.Step();
        ASSERT_TRUE(dice.IsSettled()) << i;
        // The result must survive another 60 steps: a die that still tips over afterwards would
        // show a face other than the one reported.
        for (int step = 0; step < 60; ++step) dice.Step();
        ASSERT_EQ(dice.Faces(), *dice.Result()) << i;
        const Vector3 place = dice.GetDie(0).Body().GetPose().position;
        ASSERT_LT(std::max(std::abs(place.x), std::abs(place.z)), 20) << i;
    }
}

TEST(Dice, ADieThatRestsOnTheOtherIsNudgedOff) {
    PhysicsWorld world({0, -60, 0});
    // The slab is 20 high and centred at -10, so its top lies at height 0. The dice centres at
    // half and one and a half edges then stack exactly.
    world.Add({.pose = {{0, -10, 0}}, .size = {100, 20, 100}});
    DieBody lower(world, {{0, DieBody::Edge / 2, 0}}), upper(world, {{0, DieBody::Edge * 1.5f, 0}});
    const auto settle = [&world] {
        for (int step = 0; step < 240; ++step) world.Step(Clock::FixedDelta);
    };
    settle();
    // Asleep but not flat is the state under test: the upper die has stopped, though on the other
    // die and not on the floor.
    ASSERT_TRUE(upper.IsBodySleeping() && !upper.LiesFlat());
    upper.Nudge(lower.Body().GetPose().position);
    settle();
    EXPECT_TRUE(upper.LiesFlat());
}

// Devices that disagree on this throw cannot play together. It pins the arithmetic of a build and its libraries.
TEST(Dice, AKnownThrowRunsItsKnownCourse) {
    // Nothing here is random. Both rotations have length one, the second because 0.64 + 0.36 = 1.
    DiceThrow dice({{{1.5f, 24, 20}, {-2, 21, 14}},
                    {{900, 900, 900}, {-700, -700, -700}},
                    {{0.5f, 0.5f, 0.5f, 0.5f}, {0.8f, 0, 0.6f, 0}}});
    while (!dice.Result()) dice.Step();
    const Vector3 place = dice.GetDie(0).Body().GetPose().position;
    EXPECT_THAT(*dice.Result(), ElementsAre(2, 3));
    // The resting place shows small differences in arithmetic that would leave the faces
    // unchanged.
    EXPECT_NEAR(place.x, -16.57021f, 1e-4f);
    EXPECT_NEAR(place.z, 13.28372f, 1e-4f);
}

TEST(Dice, ThrowsThatNoHandCouldMakeAreRefused) {
    const std::function<void(ThrowValues&)> forgeries[] = {
        [](ThrowValues& values) { values.forces.pop_back(); },
        [](ThrowValues& values) { values.rotations.push_back({}); },
        [](ThrowValues& values) { values.forces[0].y = 0; },
        [](ThrowValues& values) { values.forces[1].z = 1e9f; },
        [](ThrowValues& values) { values.torques[0].x = std::numeric_limits<float>::quiet_NaN(); },
        [](ThrowValues& values) {
            // A quaternion of length zero describes no rotation.
            values.rotations[1] = {0, 0, 0, 0};
        },
    };
    for (const auto& forge : forgeries) {
        // Each forgery starts from the same possible throw, so its one change is the only reason
        // for refusal.
        Random random(1);
        ThrowValues values = CalcRollValues(0.5f, random);
        forge(values);
        // The loop variable must be a reference, since its distance from the array's start gives
        // the index.
        EXPECT_FALSE(values.IsPossible()) << &forge - forgeries;
    }
}

TEST(Dice, TheBoardPostsWhatTheDiceShowAtAnyFrameRate) {
    // Frames far longer and far shorter than a physics step must lead to the same single result.
    // The 30 seconds end the loop if Blue never moves.
    for (const float frameRate : {7.0f, 40.0f, 144.0f}) {
        TestBoard board;
        MessageRecorder rolls({EMessage::DiceRollCompleted});
        PrepareRoll(2, 2);
        board.CurPlayer().SendBeforeRollDiceMsg();
        while (board.Player(Blue).LandId() == 0 && App().Time().Now() < 30) board.Frame(1 / frameRate);

        EXPECT_THAT(rolls.Take(), ElementsAre("DiceRollCompleted(4, True)"));
        ASSERT_EQ(ShownDice().size(), 2u);
        // The models have their 2 in front.
        for (const Die* die : ShownDice()) EXPECT_GT((die->GetTransform().Rotation() * Forward).y, 0.99f);
    }
}

TEST(Dice, OneRollIsOneThrowAndDiesWithItsTurn) {
    TestBoard board;
    MessageRecorder rolls({EMessage::DiceRollCompleted});
    // The camera's arrival alone must not start a roll that no player has asked for.
    Messenger::Notify(EMessage::CameraToDiceMovementCompleted);
    EXPECT_FALSE(RollDiceManager::Instance().IsRolling());

    board.CurPlayer().SendBeforeRollDiceMsg();
    ASSERT_TRUE(board.RunUntil([] { return RollDiceManager::Instance().IsRolling(); }));
    // A second signal during the roll must not throw again, hence exactly one line in the log.
    Messenger::Notify(EMessage::PanCameraReadyToRoll);
    EXPECT_THAT(board.TakeLog(), testing::Contains("Blue throws the dice.").Times(1));

    // A change of player during the roll cancels it: ten seconds later there is no result and no
    // die on show.
    Messenger::Notify(EMessage::NextCurrentPlayerSetted, 0);
    board.RunFor(10);
    EXPECT_THAT(rolls.Take(), IsEmpty());
    EXPECT_THAT(ShownDice(), IsEmpty());
}

} // namespace
} // namespace vc
