/*
 * Covers both sides of push messages: the announcement sent when a room is created, and this
 * player's own subscription to the topic. The announcement is read back from the sandbox backend,
 * the subscription from PushClient. Restarts are played by building a second game on the first
 * one's preferences.
 */
#include "core/profile/MenuSaveData.h"
#include "platform/push/PushClient.h"
#include "services/ConnectedGame.h"

namespace vc {
namespace {

TEST(PushTest, ANewRoomIsAnnouncedInTheExactFormEvenWithNotificationsOff) {
    BackendRig backend;
    // The quote in the topic shows that it is escaped: ga"mes must arrive as ga\"mes inside the
    // JSON string.
    backend.Settings()->Set("Push", "Topic", R"(ga"mes)");
    ConnectedGame game(backend);
    Messenger::Notify(EMessage::NetworkRoomCreated);
    ASSERT_TRUE(game.Await([&] { return !backend.Requests("/push").empty(); }));

    const auto request = backend.Requests("/push").at(0);
    EXPECT_EQ(request.Header("authorization"), "key=push-key");
    EXPECT_EQ(request.Header("content-type"), "application/json");
    // Compared byte for byte, with the CRLF line ends and uneven spacing, so building the body
    // with a JSON writer that lays it out differently would fail here.
    EXPECT_EQ(request.Body,
              "{\r\n\"to\": \"/topics/ga\\\"mes\",\r\n\"data\": {\r\n\"ShortDesc\": \"Some short desc\",\r\n"
              "\"IncidentNo\": \"any number\",\r\n\"Description\": \"detail desc\"\r\n  },\r\n\"notification\": {\r\n"
              "\"title\": \"Vellocarta\",\r\n\"text\": \"Multiplayer game just started. Come and join!\",\r\n"
              "\"icon\":\"icon_android_transparent\",\r\n\"sound\":\"default\"\r\n  }\r\n}");
}

TEST(PushTest, TheSubscriptionFollowsTheSettingAcrossRestarts) {
    TestGame first;
    EXPECT_THAT(App().Service<PushClient>().Topics(), IsEmpty());
    MenuSaveData::Settings::SetNotificationsEnabled(true);
    // The topic follows the setting at once, with no frame run in between.
    EXPECT_THAT(App().Service<PushClient>().Topics(), ElementsAre("online-games"));

    // Takes over the stored setting, so the subscription has to be there again without the setting
    // being touched.
    TestGame game({.preferences = first.Store()});
    EXPECT_THAT(App().Service<PushClient>().Topics(), ElementsAre("online-games"));
    MenuSaveData::Settings::SetNotificationsEnabled(false);
    EXPECT_THAT(App().Service<PushClient>().Topics(), IsEmpty());
}

TEST(PushTest, LeavingAsksAboutNotificationsOnce) {
    std::shared_ptr<Preferences> store;
    // The first round starts with no store and hands its own to the second, which therefore
    // remembers that the question was asked.
    for (const bool isAsked : {true, false}) {
        TestGame game({.preferences = store});
        store = game.Store();
        game.PressKey(Key::Escape);
        game.Press("BTN_Quit");
        // In the first round quitting waits for the answer to the question. In the second it
        // happens on the press itself.
        EXPECT_EQ(App().IsQuitRequested(), !isAsked);
        if (isAsked) game.Press("AskNotificationsWindow/BTN_Yes");
        EXPECT_TRUE(App().IsQuitRequested());
        // In the second round this reads the Yes given in the first, kept in the shared store.
        EXPECT_TRUE(MenuSaveData::Settings::IsNotificationsEnabled());
    }
}

} // namespace
} // namespace vc
