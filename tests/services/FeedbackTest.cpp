/*
 * Follows a wish from the text field to the request body the backend receives, through the
 * feedback window and through the popup on F1. Both tests type and press like a player, then await
 * the outcome, since the answer arrives some frames after the press.
 */
#include "engine/Utf8.h"
#include "services/ConnectedGame.h"

namespace vc {
namespace {

TEST(FeedbackTest, TheWindowSendsAWishOnceAndCloses) {
    BackendRig backend;
    ConnectedGame game(backend);
    MessageRecorder posts({EMessage::FeedbackSent});
    game.Open("FeedbackWindow");
    game.Type("INPT_IWish", "   ");
    // Three spaces count as no wish, so there is nothing to send.
    EXPECT_FALSE(game.FindUsable("FeedbackWindow/BTN_Send"));
    game.Type("INPT_IWish", "Ещё \"лодки\"");
    // Counts characters, not bytes: three letters, a space, two quotes and five letters make 11,
    // though the UTF-8 text takes 19 bytes.
    EXPECT_EQ(game.TextOf("TXT_IWishCharacterLimit"), "11/120");

    game.Press("FeedbackWindow/BTN_Send");
    // Unusable while the answer is awaited, which keeps a second press from sending the wish
    // twice.
    EXPECT_FALSE(game.FindUsable("FeedbackWindow/BTN_Send"));
    EXPECT_THAT(game.AwaitPosts(posts), ElementsAre("FeedbackSent"));
    EXPECT_TRUE(UI::IsMainMenuWnd());
    EXPECT_EQ(backend.Requests("/feedback").at(0).Body,
              R"({"target":"vellocarta","positive":false,"text":"Ещё \"лодки\""})");

    game.RunFor(1);
    game.Open("FeedbackWindow");
    EXPECT_EQ(game.TextOf("INPT_IWish"), "");
}

TEST(FeedbackTest, ThePopupKeepsItsPrefixAndItsLimit) {
    BackendRig backend;
    ConnectedGame game(backend);
    game.PressKey(Key::F1);
    // 130 two-byte letters are cut to 120 characters, so a limit counted in bytes would show here.
    game.Type("INPUT_Message", Utf8::Replace(std::string(130, 'x'), "x", "я"));
    EXPECT_EQ(Utf8::Length(game.TextOf("INPUT_Message")), 120);
    EXPECT_EQ(game.TextOf("TXT_CharactersLeft"), "0");

    game.Type("INPUT_Message", "I wish ");
    game.Press("BTN_Like");
    // The button swaps the prefix in the text already typed, and the choice reaches the request as
    // "positive":true.
    EXPECT_EQ(game.TextOf("INPUT_Message"), "I like ");
    game.Type("INPUT_Message", "I like the puffin");
    game.Press("BTN_Post");
    // The popup closes without waiting for the answer, so the request is awaited separately.
    EXPECT_FALSE(game.FindUsable("INPUT_Message"));
    ASSERT_TRUE(game.Await([&] { return !backend.Requests("/feedback").empty(); }));
    EXPECT_THAT(backend.Requests("/feedback").at(0).Body, HasSubstr(R"("positive":true,"text":"I like the puffin")"));
}

} // namespace
} // namespace vc
