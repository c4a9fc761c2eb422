/*
 * Checks how the messenger delivers a post whose handlers change the subscriptions or post again,
 * and how event arguments guard their payload by type. The first test records calls as name and
 * message, so one list shows both who was reached and in which order.
 */
#include "core/BaseBehaviour.h"
#include "support/TestGame.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Bus, DeliversDepthFirstToTheHandlersAsTheyStoodWhenThePostBegan) {
    TestGame game({.scene = ""});
    std::vector<std::string> calls;
    const auto listener = [&calls](const std::string& name) {
        return Messenger::OnAction().Subscribe(
            [&calls, name](const GameEventArgs& e) { calls.push_back(name + ":" + std::string(NameOf(e.Message))); });
    };
    Subscription cancelled, destroyed, added;
    // The early return keeps the nested NoSales post from coming back here for ever. That post
    // reaches added, while the NewSales post still going on reaches cancelled but neither
    // destroyed nor added.
    const Subscription first = Messenger::OnAction().Subscribe([&](const GameEventArgs& e) {
        if (e.Message != EMessage::NewSales) return;
        cancelled.Cancel();
        destroyed = {};
        added = listener("added");
        Messenger::Notify(EMessage::NoSales);
    });
    cancelled = listener("cancelled");
    destroyed = listener("destroyed");

    Messenger::Notify(EMessage::NewSales);
    EXPECT_THAT(calls, ElementsAre("added:NoSales", "cancelled:NewSales"));
}

TEST(Bus, APayloadIsReadOnlyAsWhatItIs) {
    TestGame game({.scene = ""});
    BaseBehaviour component;
    const GameEventArgs e(EMessage::DiceRollCompleted, 7, &component);
    EXPECT_EQ(e.Data1.As<Component*>(), &component);
    EXPECT_EQ(e.Data2.As<Component*>(), nullptr);
    EXPECT_THAT([&] { e.Data0.As<bool>(); }, ThrowsMessage<std::invalid_argument>(HasSubstr("DiceRollCompleted")));
    // An absent argument reads as a null pointer, but not as a number.
    EXPECT_THROW(e.Data2.As<int>(), std::invalid_argument);
}

} // namespace
} // namespace vc
