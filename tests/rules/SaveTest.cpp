/*
 * Checks the path of a saved game: capture from the board, JSON text, encrypted storage, and back
 * to a running board. Most cases edit the BoardData of an opening position and give it to a
 * TestBoard, which resumes it. Others play until a save is made and compare it with a capture. A
 * capture holds no log, so WithoutLog strips the saved side before they are compared.
 */
#include "core/log/Log.h"
#include "core/roots/RootGame.h"
#include "core/utils/Utils.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"
#include "rules/results/GameOverManager.h"
#include "rules/save/BoardSave.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using namespace testing;

// Works on its own copy, so the caller's data keeps its log.
BoardData WithoutLog(BoardData data) {
    data.logList.clear();
    return data;
}

/// Red has lost, and its record still lists what Green has bought and drawn since.
BoardData AfterALoss(std::string_view seats) {
    // The callers pass four seats, so three players remain. Square 39 and free card 0 stand in
    // both Red's and Green's records, which is valid only because Red is lost.
    BoardData data = BoardRig::Opening(seats);
    data.numberOfPlayers = 3;
    data.playersData[Red].isLost = true;
    data.playersData[Red].money = -500;
    data.playersData[Red].propertiesData = {{39, false, true, 0}, {5, true, false, 0}};
    data.playersData[Red].freeCardsData = {{0, Red}};
    data.playersData[Green].propertiesData = {{39, false, true, 0}};
    data.playersData[Green].freeCardsData = {{0, Green}};
    return data;
}

TEST(BoardSave, KeepsItsStoredForm) {
    // Pins the names, order and defaults of the stored fields, since a change to them would alter
    // the form in which games are kept. The second case shows that seat letter B is stored as type
    // 2.
    EXPECT_EQ(BoardData().ToJson(),
              R"({"initNumberOfPlayers":-1,"numberOfPlayers":0,"curPlayerInd":0,"IDs":[],"orderIds":[],)"
              R"("playersData":[],"turnData":{"state":0,"type":0,"isDoubledRoll":false,"doubledRollCount":0,)"
              R"("wasRoll":false},"chestIds":[],"chanceIds":[],"logList":[]})");
    EXPECT_THAT(AfterALoss("HHBH").ToJson(),
                HasSubstr(R"({"id":2,"type":2,"name":"Green","money":2000,"debtFromCurPlayer":0,"landId":0,)"
                          R"("rollValue":2,"inJail":false,"inJailThrowAttempt":0,"isLost":false,"propertiesData":)"
                          R"([{"id":39,"isMortgaged":false,"isRealEstate":true,"level":0}],"freeCardsData":)"
                          R"([{"id":0,"ownerId":2}],"DebtMoney":0})"));
}

TEST(BoardSave, AnImpossibleGameIsNoSave) {
    const std::string valid = AfterALoss("HHHH").ToJson();
    // The unedited text must load first, otherwise the refusals below would prove nothing about
    // the edits.
    ASSERT_EQ(BoardData::FromJson(valid), AfterALoss("HHHH"));

    // Each edit breaks one rule. 4294969296 is 2^32 + 2000 and would pass as 2000 if cut to 32
    // bits. Square 40 is past the last, 39. Index 3 is too high for three players, and four
    // players contradict Red's loss. Square 39 and free card 0 already belong to Green, 7 is no
    // property, and street 1 cannot have a level without street 3.
    const std::pair<std::string, std::string> edits[] = {
        {"{", "["},
        {R"("logList")", R"("other")"},
        {R"("money":2000)", R"("money":4294969296)"},
        {R"("money":2000)", R"("money":"2000")"},
        {R"("landId":0)", R"("landId":40)"},
        {R"("landId":0)", R"("landId":0.5)"},
        {R"("type":1)", R"("type":0)"},
        {R"("state":0)", R"("state":3)"},
        {R"("inJail":false)", R"("inJail":true)"},
        {R"("curPlayerInd":0)", R"("curPlayerInd":3)"},
        {R"("numberOfPlayers":3)", R"("numberOfPlayers":4)"},
        {R"("IDs":[0,1)", R"("IDs":[1,0)"},
        {R"("orderIds":[0)", R"("orderIds":[1)"},
        {R"("chestIds":[0)", R"("chestIds":[1)"},
        {R"("chanceIds":[0,)", R"("chanceIds":[)"},
        {R"("propertiesData":[])", R"("propertiesData":[{"id":39,"isMortgaged":false,"isRealEstate":true,"level":0}])"},
        {R"("propertiesData":[])", R"("propertiesData":[{"id":7,"isMortgaged":false,"isRealEstate":false,"level":0}])"},
        {R"("propertiesData":[])", R"("propertiesData":[{"id":1,"isMortgaged":false,"isRealEstate":true,"level":1}])"},
        {R"("freeCardsData":[])", R"("freeCardsData":[{"id":0,"ownerId":0}])"},
        {R"("freeCardsData":[])", R"("freeCardsData":[{"id":2,"ownerId":0}])"},
        {R"("name":"Green")", R"("name":")" + std::string(65, 'W') + '"'},
        {R"("logList":[])", R"("logList":[")" + std::string(1001, 'W') + R"("])"},
    };
    for (const auto& [from, to] : edits) {
        // Only the first match is replaced, in a new copy of the valid text. An edit whose text
        // does not occur would make replace throw, so it cannot pass unnoticed.
        std::string text = valid;
        EXPECT_FALSE(BoardData::FromJson(text.replace(text.find(from), from.size(), to))) << to;
    }
}

TEST(BoardSave, AResumedGameIsTheSavedGame) {
    // The store and the expected data live outside the block, because the first board must be gone
    // before the second opens the same store.
    std::shared_ptr<Preferences> store;
    BoardData saved;
    {
        // The empty second seat makes player IDs differ from positions in the order of play, so a
        // mix-up of the two would show.
        TestBoard board(BoardRig::NewGame{"H-HH", 1500});
        const int second = board.PM().Players()[1]->ID(), third = board.PM().Players()[2]->ID();
        // Squares 1 and 3 form a whole group, which street 1 needs for its level.
        board.Give(second, {3, 12, 1});
        board.SetLevel(1, 3);
        board.Property(12).SetMortgaged(true);
        board.Player(third).GetFreeCard(board.CardM().GetFreeCardById(1));
        board.Jail(third, 2);
        // The roll of 10 ends on the visiting square, where nothing is paid or bought.
        board.Roll(4, 6);
        board.EndTurn();
        // Ending the turn made this save, so it already names the next player, at position 1.
        saved = *BoardSave::Load();
        EXPECT_EQ(WithoutLog(saved), BoardData::Capture());
        EXPECT_EQ(saved.curPlayerInd, 1);
        ASSERT_THAT(saved.logList, Contains(HasSubstr("rolls 10")));

        // The tax on square 4 changes the money, yet the stored game stays as it was, because the
        // next player is in jail.
        board.LandOn(4);
        board.EndTurn();
        EXPECT_EQ(BoardSave::Load(), saved) << "no save is made before a turn in jail";
        store = board.Store();
    }
    TestBoard board(store);
    EXPECT_EQ(BoardData::Capture(), WithoutLog(saved));
    // 135 is the rent at level 3, so the label is redrawn from the restored level.
    EXPECT_EQ(board.PriceLabel(1), Utils::GetFormatedPrice(135));
    // Handing the squares back on resuming must not announce the whole group a second time.
    EXPECT_THAT(board.TakeLog(), Each(Not(HasSubstr("whole"))));
    EXPECT_THAT(board.Root().log->List(), IsSupersetOf(saved.logList));
}

TEST(BoardSave, AReplayedLossChangesNothing) {
    // With Red out, positions 0, 1 and 2 belong to Blue, Green and Yellow. Each of them resumes
    // once as the current player.
    for (const auto& [index, current] : {std::pair(0, Blue), {1, Green}, {2, Yellow}}) {
        BoardData data = AfterALoss("HHHH");
        data.curPlayerInd = index;
        // The open debt of 300 to Green on square 39 must not be paid while Red's loss is
        // replayed, so Green stays at 2000.
        data.playersData[Green].debtFromCurPlayer = 300;
        data.playersData[current].landId = 39;
        data.playersData[current].DebtMoney = 300;
        TestBoard board(data);
        EXPECT_EQ(board.CurPlayer().ID(), current);
        EXPECT_EQ(board.PM().NumberOfPlayers(), 3);
        EXPECT_FALSE(board.Player(Red).GameObject().ActiveSelf());
        EXPECT_TRUE(board.GOM().GetPlayerResultData(Red).IsLost());
        EXPECT_EQ(board.Property(39).Owner(), &board.Player(Green));
        // Square 5 stands only in the lost player's record, so it returns to the bank without its
        // mortgage.
        EXPECT_FALSE(board.Property(5).IsOwned() || board.Property(5).IsMortgaged());
        EXPECT_TRUE(board.Player(Green).HasJailFreeCard());
        EXPECT_EQ(board.Player(Green).Money(), 2000);
        EXPECT_THAT(board.TakeLog(), Each(Not(HasSubstr("out of the game"))));
    }
}

TEST(BoardSave, NoComputerPlayerTakesAPersonsResumedTurn) {
    BoardData data = AfterALoss("BBBH");
    // Position 2 is Yellow, a person, once Red is left out, while ID 2 is Green, a computer
    // player. Confusing the two would start a roll within the ten seconds.
    data.curPlayerInd = 2;
    TestBoard board(data);
    MessageRecorder rolls({EMessage::BeforeRollDice});
    board.RunFor(10);
    EXPECT_THAT(rolls.Take(), IsEmpty());
    EXPECT_EQ(board.CurPlayer().ID(), Yellow);
}

TEST(BoardSave, APlayerSavedBelowZeroMustRaiseMoneyBeforeRolling) {
    BoardData data = BoardRig::Opening("HH");
    data.playersData[Blue].money = -10;
    data.playersData[Blue].propertiesData = {{5, false, false, 0}};
    // The saved state has to agree with the negative money. Mortgaging square 5 then lifts Blue
    // above zero and opens the roll.
    data.turnData.state = TurnManager::EState::Bankrupt;
    TestBoard board(data);
    EXPECT_TRUE(board.Turn().CanBankrupt());
    board.CurPlayer().Landowner().MortgageLand(5);
    EXPECT_TRUE(board.Turn().CanRoll());
}

TEST(BoardSave, ALossIsSavedAndTheEndOfTheGameClearsTheSave) {
    TestBoard board("HHH");
    board.Give(Blue, {1});
    // The first loss leaves two players, so the game goes on and is saved.
    board.CurPlayer().SendBunkruptMsg();
    const BoardData saved = BoardSave::Load().value();
    EXPECT_EQ(WithoutLog(saved), BoardData::Capture());
    // A game left in the turn that the loss began resumes with the loss in its log.
    EXPECT_THAT(saved.logList, Contains(HasSubstr("out of the game")));
    // The second loss leaves one player, which ends the game and removes its save.
    board.CurPlayer().SendBunkruptMsg();
    EXPECT_FALSE(RootGame::SaveDataExistAndValid());
}

TEST(BoardSave, AnUnreadableSaveIsReportedAndNotResumed) {
    const TestGame game;
    Preferences& store = *game.Store();
    const std::string valid = BoardRig::Opening("HH").ToJson();
    // Writes the game under another key and then returns to the key from the settings, so the text
    // is whole but cannot be authenticated.
    store.Unlock("the password of another build", "salt");
    store.SetEncrypted(Constants::BoardSaveData, valid);
    store.Unlock(App().Settings().Get("PlayerData", "Pa"), App().Settings().Get("PlayerData", "Sa"));
    EXPECT_FALSE(BoardSave::Load());
    EXPECT_TRUE(game.HasLogged("The saved game fails authentication"));

    // The same text under the right key loads, which shows that the key alone caused the failure
    // above.
    store.SetEncrypted(Constants::BoardSaveData, valid);
    ASSERT_TRUE(BoardSave::Load());
    // Half of the text is encrypted correctly, so it passes authentication and fails only as a
    // game.
    store.SetEncrypted(Constants::BoardSaveData, valid.substr(0, valid.size() / 2));
    EXPECT_FALSE(BoardSave::Load());
    EXPECT_TRUE(game.HasLogged("The saved game is no possible game"));
    // The failed load has moved the broken text out of its place, so a second load finds no game,
    // while the text itself is kept aside.
    EXPECT_FALSE(BoardSave::Load());
    EXPECT_EQ(store.GetEncrypted(Constants::BoardSaveData), "");
    EXPECT_THAT(store.SetAsideEncryptedValues(Constants::BoardSaveData),
                testing::ElementsAre(valid.substr(0, valid.size() / 2)));
}

} // namespace
} // namespace vc
