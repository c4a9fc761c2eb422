#include "core/profile/MenuSaveData.h"
#include "platform/push/PushClient.h"
#include "services/ConnectedGame.h"

namespace vc {
namespace {

TEST(PushTest, ANewRoomIsAnnouncedInTheExactFormEvenWithNotificationsOff) {
    BackendRig backend;
    backend.Settings()->Set("Push", "Topic", R"(ga"mes)");
    ConnectedGame game(backend);
    Messenger::Notify(EMessage::NetworkRoomCreated);
    ASSERT_TRUE(game.Await([&] { return !backend.Requests("/push").empty(); }));

    const auto request = backend.Requests("/push").at(0);
    EXPECT_EQ(request.Header("authorization"), "key=push-key");
    EXPECT_EQ(request.Header("content-type"), "application/json");
    EXPECT_EQ(request.Body,
              "{\r\n\"to\": \"/topics/ga\\\"mes\",\r\n\"data\": {\r\n\"ShortDesc\": \"Some short desc\",\r\n"
              "\"IncidentNo\": \"any number\",\r\n\"Description\": \"detail desc\"\r\n  },\r\n\"notification\": {\r\n"
              "\"title\": \"Vellocarta\",\r\n\"text\": \"Multiplayer game just started. Come and join!\",\r\n"
              "\"icon\":\"icon_android_transparent\",\r\n\"sound\":\"default\"\r\n  }\r\n}");
}

TEST(PushTest, TheSubscriptionFollowsTheSettingAndTheAnswerOnLeaving) {
    TestGame first;
    EXPECT_THAT(App().Service<PushClient>().Topics(), IsEmpty());
    MenuSaveData::Settings::SetNotificationsEnabled(true);
    EXPECT_THAT(App().Service<PushClient>().Topics(), ElementsAre("online-games"));

    TestGame game({.preferences = first.Store()});
    EXPECT_THAT(App().Service<PushClient>().Topics(), ElementsAre("online-games"));
    game.Open("AskNotificationsWindow");
    game.Press("AskNotificationsWindow/BTN_No");
    EXPECT_THAT(App().Service<PushClient>().Topics(), IsEmpty());
    EXPECT_TRUE(App().IsQuitRequested());
}

} // namespace
} // namespace vc
