/*
 * Starts the real server and two player programs as separate processes and lets them finish a
 * game. The server's first output line supplies the address that both players dial, and the
 * players' output is compared once all three have exited.
 */
#include <QProcess>
#include <gmock/gmock.h>

namespace {

constexpr int PatienceMilliseconds = 300'000;

TEST(Processes, TwoGamesPlayEachOtherThroughTheRealServer) {
    QProcess server, host, guest;
    // Port 0 lets the system choose a free port, so the address is known only from what the server
    // prints.
    server.start(SERVER_PROGRAM, {"--listen", "127.0.0.1:0", "--until-idle"});
    ASSERT_TRUE(server.waitForReadyRead(PatienceMilliseconds));
    const QString address = "ws://" + server.readLine().trimmed().split(' ').back();
    host.start(PLAYER_PROGRAM, {address, "host"});
    guest.start(PLAYER_PROGRAM, {address, "guest"});

    for (QProcess* process : {&host, &guest, &server}) {
        ASSERT_TRUE(process->waitForFinished(PatienceMilliseconds));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const std::string seen = host.readAllStandardOutput().toStdString();
    // Equal output means both sides saw the same chat and states in the same order. From 2000
    // each, the buyer ends at 2000 - 60 + 6 = 1946 and the visitor at 2000 - 6 = 1994.
    EXPECT_EQ(seen, guest.readAllStandardOutput().toStdString());
    // The host's line, under the name of its player.
    EXPECT_THAT(seen, testing::ContainsRegex("^<b><color=#[0-9A-F]{8}>Player[0-9]{4}</color></b> : Good luck\n"));
    // 60 for the street, and a rent of 6.
    EXPECT_THAT(seen, testing::AllOf(testing::HasSubstr("\"money\":1946"), testing::HasSubstr("\"money\":1994")));
}

} // namespace
