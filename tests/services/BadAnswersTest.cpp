/*
 * Checks what the game does when its servers answer badly or not at all. The parameterised test
 * puts one bad host behind login, wallet, feedback, push and the version check in turn, and
 * expects the failure path of each while frames go on. The HttpClient tests below it go one level
 * lower: which addresses are refused outright, and whether a failed request may still have reached
 * the host. Settings such as the timeout are changed before the game that uses them is built.
 */
#include "engine/http/HttpClient.h"
#include "services/ConnectedGame.h"

namespace vc {
namespace {

using enum backend::SandboxBackend::ECertificate;
using enum Answer::EDelivery;

// One way for a host to be bad: through its certificate, or through its answer behind a valid
// certificate.
struct BadHost {
    const char* name;
    backend::SandboxBackend::ECertificate certificate;
    Answer answer;
    /// What the log gives as the cause.
    const char* cause;
};

// Rows with a bad certificate leave the answer empty, because it is installed only for Valid. The
// ServerError row carries a body that looks like a successful login, so a client that ignored the
// status would be caught.
const BadHost BadHosts[] = {
    {"UnknownAuthority", FromAnotherAuthority, {}, "SSL handshake failed"},
    {"CertificateOfAnotherHost", ForAnotherHost, {}, "host name did not match"},
    {"ExpiredCertificate", Expired, {}, "has expired"},
    {"Unauthorized", Valid, {401, R"({"error":"no"})"}, "HTTP status 401"},
    {"ServerError", Valid, {500, R"({"access_token":"t","valid":"true"})"}, "HTTP status 500"},
    {"NotJson", Valid, {200, "Welcome to the harbour's wireless network"}, "not JSON"},
    {"BrokenXml", Valid, {200, "<data><multiplayer><version>25</version></multiplayer><android>"}, "Broken XML"},
    {"EndlessBody", Valid, {.Delivery = Endless}, "too large"},
    {"Silence", Valid, {.Delivery = Never}, "timed out"},
};

struct BadAnswersTest : testing::TestWithParam<BadHost> {};

TEST_P(BadAnswersTest, EveryServiceTakesItsFailurePathWhileFramesRun) {
    const BadHost& host = GetParam();
    BackendRig backend({.Certificate = host.certificate});
    // With a bad certificate the usual routes stay in place, so a client that wrongly went on
    // would get a normal login and fail the test.
    if (host.certificate == Valid) backend.Intercept([&](const Request&, SandboxRoutes&) { return host.answer; });
    // Shortened so that the silent host gives its timeout quickly. The other rows keep the
    // configured timeout.
    if (host.answer.Delivery == Never) backend.Settings()->Set("Web", "Timeout", "0.2");
    ConnectedGame game(backend);

    MessageRecorder login({EMessage::KinServerLoginSucceed, EMessage::KinServerLoginFailed});
    // Nothing in the test starts the login. It begins with the game, so the recorder is set up
    // directly after it.
    EXPECT_THAT(game.AwaitPosts(login), ElementsAre("KinServerLoginFailed"));
    EXPECT_TRUE(game.AwaitLog(host.cause));
    game.Open("KinWindow");
    EXPECT_TRUE(game.FindUsable("KinWindow/NoInternetConnection"));
    EXPECT_FALSE(game.FindUsable("BTN_Backup"));

    MessageRecorder posts({EMessage::FeedbackSent, EMessage::PlatformUpdateRequired,
                           EMessage::MultiplayerUpgradeRequired, EMessage::BeforeMultiplayerOpened});
    game.Open("FeedbackWindow");
    game.Type("INPT_IWish", "More boats");
    game.Press("FeedbackWindow/BTN_Send");
    EXPECT_TRUE(game.Await([&] { return bool(game.FindUsable("TXT_ConnectionProblem")); }));
    // The text stays in the field after a failure, so the player can try again without retyping
    // it.
    EXPECT_EQ(game.TextOf("INPT_IWish"), "More boats");

    Messenger::Notify(EMessage::NetworkRoomCreated);
    // The rows NotJson and BrokenXml answer 200 with a body, so this log line is not demanded of
    // them.
    if (host.answer.Status != 200 || host.answer.Body.empty()) {
        EXPECT_TRUE(game.AwaitLog("e1 Message ="));
    }

    Messenger::Notify(EInteraction::MultiplayerGameBtnPressed);
    game.RunFor(1);
    EXPECT_TRUE(UI::IsLoadingWnd()) << "frames run while the answer is awaited";
    // A version check that fails does not shut the player out: the lobby opens. As the recorder
    // also listens for FeedbackSent, this shows too that the failed wish was never announced as
    // sent.
    EXPECT_THAT(game.AwaitPosts(posts), ElementsAre("BeforeMultiplayerOpened"));

    // Behind a valid certificate the login request is meant to arrive, so the last check applies
    // to the certificate rows alone.
    if (host.certificate == Valid) return;
    EXPECT_THAT(backend.Requests("/auth"), IsEmpty()) << "the password went to a host that is not trusted";
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, BadAnswersTest, testing::ValuesIn(BadHosts),
                         [](const auto& info) { return info.param.name; });

TEST(HttpClientTest, CredentialsGoNeitherOverPlainHttpNorToAnUnsetHost) {
    const TestGame game({.scene = ""});
    for (const char* url : {"", "/Data/lastVersion.xml", "http://localhost/auth", "file:///etc/hostname"}) {
        auto response = App().Service<HttpClient>().Send({.Url = url});
        // No frame runs between sending and this check, so the refusal has to be immediate and not
        // the outcome of a connection attempt.
        ASSERT_TRUE(response.IsDone()) << url;
        EXPECT_FALSE(response.Result().Succeeded()) << url;
    }
}

// What may have been carried out by the host must not be asked for again as if it had not.
TEST(HttpClientTest, TellsARequestThatNeverLeftFromOneWhoseAnswerWasLost) {
    BackendRig backend;
    const BackendRig untrusted({.Certificate = FromAnotherAuthority});
    // Three ways to fail after the request was received: the connection is dropped, no answer
    // comes, or the answer is a 503.
    backend.Intercept([](const Request& request, SandboxRoutes&) -> std::optional<Answer> {
        if (request.Path == "/closed") return Answer{.Delivery = Hangup};
        if (request.Path == "/silent") return Answer{.Delivery = Never};
        return Answer{503};
    });
    // Bounds the wait for the silent path, and has to be set before the game takes the settings.
    backend.Settings()->Set("Web", "Timeout", "1");
    TestGame game({.scene = "", .settings = backend.Settings()});
    const auto address = [](const BackendRig& rig, const char* path) {
        return "https://" + rig.Settings()->Get("Wallet", "Host") + ":" + rig.Settings()->Get("Wallet", "Port") + path;
    };
    // Where a backend listened until it closed.
    const auto refusing = address(BackendRig(), "/pay");

    // The flag is false where sending stopped before the request itself: no address, connection
    // refused, handshake failed. It is true once the request was handed over, even for a 503,
    // since an error status does not prove that nothing was done.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {refusing, false},
        {address(untrusted, "/pay"), false},
        {address(backend, "/pay"), true},
        {address(backend, "/closed"), true},
        {address(backend, "/silent"), true},
    };
    for (const auto& [url, mayHaveArrived] : cases) {
        auto answer = App().Service<HttpClient>().Send({.Method = "POST", .Url = url, .Body = "{}"});
        ASSERT_TRUE(BackendRig::Await(game, [&] { return answer.IsDone(); })) << url;
        EXPECT_FALSE(answer.Result().Succeeded()) << url;
        EXPECT_EQ(answer.Result().MayHaveArrived, mayHaveArrived) << url << ": " << answer.Result().Error;
    }
}

} // namespace
} // namespace vc
