/*
 * Plays one game on three simulated devices and checks that they stay in agreement while calls are
 * malformed, devices freeze or drop out, timers run down and the master role moves. Each test
 * builds a Game, whose constructor passes turns until mover, onlooker and device 0 are three
 * different devices. Actions then run on a chosen device through On, Post or Press, and RunFor or
 * RunUntil lets their effects reach the others. Every device keeps its own copy of the state, so a
 * check must read one whose line is up and which is not frozen; ExpectAgreement compares the
 * copies of those still in the room.
 */
#include "online/TestTable.h"

#include "harness/BoardRig.h"
#include "harness/Deals.h"
#include "harness/Throws.h"
#include "platform/rooms/wire/Codec.h"
#include "players/auction/AuctionManager.h"
#include "players/trade/TradeManager.h"
#include "rules/dice/RollDiceManager.h"
#include "rules/turn/StatusManager.h"
#include "support/Mutate.h"

namespace vc {
namespace {

// This names device 0, not the role: after a change of master it still means the device that was
// master at the start.
constexpr int Master = 0;
constexpr int Street = 3, Chest = 2, DearestStreet = 39;

/// Three people at the start of the turn of a device that is not master.
class Game : public TestTable {
public:
    // The loop ends turns on all devices together, which keeps their copies in step, and then
    // waits a second so that Mover() already gives the next player when it is asked again.
    Game() : TestTable(3) {
        StartGame();
        while (Mover() == Master) {
            OnAll([] { Messenger::Notify(EMessage::BeforeTurnEnd); });
            RunFor(1);
        }
        mover = Mover();
        // The devices are 0, 1 and 2, and 0 is ruled out by the loop, so the other two add up to
        // 3: a mover of 2 gives an onlooker of 1.
        onlooker = 3 - mover;
        // Read after the skipped turns, so tests count from this number and not from the first
        // turn of the game.
        firstTurn = TurnNumber(Master);
    }

    /// Starts a roll that ends on the square.
    void RollTo(int landId) {
        // The mover is set three squares back to match the roll of 1 and 2. Adding LandsCount
        // first keeps the remainder from going negative: Street starts from square 0, and Chest,
        // square 2, from the last square of the board. All devices place the token, as nothing
        // sends this change to them.
        OnAll([&] { BoardRig::Place(mover, (landId + Constants::LandsCount - 3) % Constants::LandsCount); });
        // Only the mover prepares the dice and rolls; the others must learn of the roll over the
        // network.
        On(mover, [] {
            PrepareRoll(1, 2);
            CurPlayer().SendBeforeRollDiceMsg();
        });
    }

    // RollTo returns before the token has moved, so this waits for the mover's own device to show
    // the square and gives the others one more second to follow.
    void LandOn(int landId) {
        RollTo(landId);
        RunUntil(mover, [&] { return CurLand().ID() == landId; });
        RunFor(1);
    }

    void Post(int device, EInteraction interaction, Payload data0 = {}, Payload data1 = {}) {
        On(device, [&] { Messenger::Notify(interaction, data0, data1); });
    }

    // Reads the copy held by one device. Name a device other than the master when the master is
    // cut off or paused.
    int Money(int player, int device = Master) {
        return On(device, [&] { return BoardRig::Player(player).Money(); });
    }
    int TurnNumber(int device) { return Rig(device).Game().State<Network>().calls.Turn(); }

    // Each is a device number and a player id at once, since the two are equal in a started game.
    int mover = 0, onlooker = 0, firstTurn = 0;
};

// The calls go out through the bare room client instead of the players' own methods. Each client
// has to turn down each call by itself, and the complete state must come out unchanged.
TEST(OnlineGame, EveryClientRefusesACallThatIsNotItsSendersOrDoesNotFit) {
    Game game;
    const auto view = [&](int player) { return game.On(Master, [&] { return BoardRig::Player(player).ViewId(); }); };
    const int turn = game.firstTurn, movers = view(game.mover);
    // A row holds the sending device, the view addressed, the method and its values, with a turn
    // number last wherever there are values. Among the reasons for refusal are a sender acting for
    // somebody else, a turn number one too high, a float where the id belongs, a value too few and
    // a call that comes before the roll it depends on.
    const std::vector<std::tuple<int, int, std::string, NetValues>> calls{
        {game.onlooker, movers, "SendBeforeRollDiceExecute", {game.mover, turn}},
        {game.onlooker, SceneViewId, "SendPlayerLostExecute", {game.mover, false, turn}},
        {game.onlooker, view(game.onlooker), "ChangeMoneyExecute", {1'000'000, turn}},
        {game.mover, movers, "SendBeforeRollDiceExecute", {game.mover, turn + 1}},
        {game.mover, movers, "SendBeforeRollDiceExecute", {1.0f, turn}},
        {game.mover, movers, "SendBeforeRollDiceExecute", {turn}},
        {game.mover, movers, "SendBeforeTurnOverExecute", {game.mover, turn}},
        {game.mover, movers, "ExitJailForMoneyExecute", {-50, turn}},
        {game.mover, movers, "BuyLandExecute", {400, turn}},
        {game.mover, movers, "SendBeforePlayerBetMsg", {game.mover, 5000, turn}},
        {game.mover, SceneViewId, "TeleportTokenToLandExecute", {DearestStreet, turn}},
        {game.mover, 77, "Nonsense", {}},
    };
    // One counter serves all three devices, the sender's own included.
    int refusals = 0;
    std::vector<Subscription> counters;
    game.OnAll([&] { counters.push_back(Network::Instance().calls.OnRefused.Subscribe([&](auto) { ++refusals; })); });
    const auto before = game.On(Master, GameState::Complete);

    for (const auto& [sender, viewId, name, values] : calls)
        game.Net(sender).SendToRoom(wire::Call{viewId, name, false, wire::EncodeValues(values)});
    // The stream and the object are not calls, so they add nothing to the count of refusals; the
    // comparison of states is what covers them.
    game.Net(game.mover).SendToRoom(wire::Stream{movers, "Token", wire::EncodeValues({true})});
    game.Net(game.mover).CreateObject("../Menu");
    game.RunFor(2);

    // Twelve calls refused once by each of three clients make 36. A lower count means that some
    // client let a call through.
    EXPECT_EQ(refusals, 3 * std::ssize(calls));
    EXPECT_EQ(game.On(Master, GameState::Complete), before);
    game.ExpectAgreement();
}

// At its best under the sanitizers. The service passes a call's or a stream's payload on unread, so these are bytes
// straight from a peer: the calls and streams of a real turn, sent again by their own senders in the present turn
// with their bytes mangled, and random bytes.
TEST(OnlineGame, NoBytesInACallOrAStreamHarmAClient) {
    Game game;
    std::vector<wire::StampedCall> calls;
    std::vector<wire::Stream> streams;
    std::vector<Subscription> recorders;
    game.OnAll([&] {
        auto& client = Network::Instance().client;
        // The master alone records calls, so each is kept once. Streams are recorded by every
        // device that receives them, and a repeated one only shifts the odds of the random pick.
        if (client.IsMaster()) recorders.push_back(client.OnCall.Subscribe([&](auto& call) { calls.push_back(call); }));
        recorders.push_back(client.OnStream.Subscribe([&](auto& stream) { streams.push_back(stream); }));
    });
    game.LandOn(Street);
    game.RunFor(2);
    // Recording has to end before the replay, or mangled payloads would join the samples, and the
    // value() call in mangle needs payloads that decode.
    recorders.clear();
    // The picks below take a remainder by the size of each list, which must not be zero.
    ASSERT_FALSE(calls.empty());
    ASSERT_FALSE(streams.empty());

    std::vector<int> refusals(game.Size());
    for (int device = 0; device < game.Size(); ++device)
        recorders.push_back(game.On(device, [&] {
            return Network::Instance().calls.OnRefused.Subscribe([&refusals, device](auto) { ++refusals[device]; });
        }));
    // A fixed seed gives the same sequence of random numbers in every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    // One payload in eight becomes random bytes. The others are decoded, given the present turn
    // number as their last value, encoded again and only then mutated; with the old number they
    // could be refused for that alone, whatever the mutation did.
    const auto mangle = [&](const wire::Payload& payload) {
        if (random() % 8 == 0) return wire::Payload{RandomBytes(random)};
        auto values = wire::DecodeValues(payload).value();
        values.back() = game.TurnNumber(Master);
        return wire::Payload{Mutate(wire::EncodeValues(values).bytes, random)};
    };
    // A recorded call names its sender by room member id, which is not the device number, so the
    // device is searched for. An id that no device has falls back to device 0.
    const auto deviceOf = [&](int member) {
        for (int device = 0; device < game.Size(); ++device)
            if (game.Net(device).LocalId() == member) return device;
        return Master;
    };
    constexpr int Batches = 50, CallsInABatch = 40;
    for (int batch = 0; batch < Batches; ++batch) {
        for (int sent = 0; sent < CallsInABatch; ++sent) {
            auto call = calls[random() % calls.size()];
            call.call.payload = mangle(call.call.payload);
            game.Net(deviceOf(call.sender)).SendToRoom(call.call);
        }
        // Three streams in four are mutated and one is random bytes. The recording does not keep a
        // stream's sender, so every device sends it, and the real sender is among them.
        for (int sent = 0; sent < 10; ++sent) {
            auto stream = streams[random() % streams.size()];
            stream.payload =
                random() % 4 ? wire::Payload{Mutate(stream.payload.bytes, random)} : wire::Payload{RandomBytes(random)};
            game.OnAll([&] { Network::Instance().client.SendToRoom(stream); });
        }
        // Fifty batches of half a second let the turn move on meanwhile, which is why mangle reads
        // the turn number anew for each call.
        game.RunFor(0.5f);
    }
    game.RunFor(2);
    // A mangled call may still fit, but then it fits for every client alike.
    EXPECT_GT(refusals[Master], Batches * CallsInABatch * 9 / 10);
    EXPECT_THAT(refusals, testing::Each(refusals[Master]));
    game.ExpectAgreement();

    // Nobody acts from here on, so the turn can pass only if the timers and the calls behind them
    // still work after the flood.
    const int turn = game.TurnNumber(Master);
    game.RunUntil(Master, [&] { return game.TurnNumber(Master) > turn; });
    game.RunFor(2);
    game.ExpectAgreement();
}

// The onlooker owns the street and is frozen from before the roll until after the end of the turn.
// It then has to work off what it was sent, and the rent must move exactly once: a second payment
// would leave the mover at the purse less twice the rent.
TEST(OnlineGame, AClientThatSleepsThroughARollCatchesUpAndItsRentIsPaidOnce) {
    Game game;
    game.OnAll([&] { BoardRig::Give(game.onlooker, {Street}); });
    game[game.onlooker].frozen = true;
    game.LandOn(Street);
    game.Press(game.mover, "BTN_TurnOver");
    game.RunFor(1);
    game[game.onlooker].frozen = false;
    game.RunFor(12);

    game.ExpectAgreement();
    const int rent = game.On(Master, [] { return BoardRig::Property(Street).GetRent(); });
    const int purse = Constants::PlayerMoneyStartValue;
    EXPECT_EQ(game.Money(game.mover), purse - rent);
    EXPECT_EQ(game.Money(game.onlooker), purse + rent);
    EXPECT_EQ(game.TurnNumber(game.onlooker), game.firstTurn + 1);
}

TEST(OnlineGame, EndingTheTurnInAHurryDoesNotOutrunTheRent) {
    Game game;
    game.OnAll([&] { BoardRig::Give(game.onlooker, {Street}); });
    // The slow line keeps the mover's calls on their way for longer, so the end of the turn is
    // sent while the landing is still being dealt with.
    game[game.mover].line->delay = 0.4f;
    game.RollTo(Street);
    // LandOn is avoided here because its extra second would let the rent be settled before the
    // turn ends.
    game.RunUntil(game.mover, [] { return Game::CurLand().ID() == Street; });
    game.On(game.mover, [] { Game::CurPlayer().SendBeforeTurnOverMsg(); });
    game.RunFor(6);
    EXPECT_LT(game.Money(game.mover), Constants::PlayerMoneyStartValue);
    EXPECT_EQ(game.TurnNumber(Master), game.firstTurn + 1);
}

TEST(OnlineGame, AnIdlePlayerIsRolledForAndThenLosesTheTurn) {
    Game game;
    // The dice are prepared but nobody presses the button, so the roll has to come from the timer.
    game.On(game.mover, [] { PrepareRoll(1, 2); });
    game.RunUntil(game.onlooker, [] { return Game::Turn().WasRoll(); });
    // The timer counts down, and the automatic roll comes when about PlayerBeforeAutomoveTime is
    // left on it.
    EXPECT_NEAR(game.On(game.onlooker, [] { return Game::SM().Timer(); }), Constants::PlayerBeforeAutomoveTime, 0.5);
    game.RunUntil(
        game.onlooker, [&] { return game.TurnNumber(game.onlooker) > game.firstTurn; }, 20);
    game.RunFor(10);

    EXPECT_FALSE(game.On(game.onlooker, [] { return Game::Turn().WasRoll(); }));
    // The mover started on square 0, so standing on 3 shows that the prepared 1 and 2 were used.
    EXPECT_EQ(game.On(Master, [&] { return BoardRig::Player(game.mover).LandId(); }), Street);
    game.ExpectAgreement();
}

TEST(OnlineGame, ATimeOutThatCrossesTheEndOfTheTurnPassesItOnce) {
    Game game;
    game.LandOn(Street);
    game[Master].line->delay = 0.4f;
    // The mover ends its turn with less than 0.1 seconds on the master's timer, while whatever the
    // master sends takes 0.4 seconds. Both ends of the turn are then under way together, and
    // counting them both would skip a player.
    game.RunUntil(Master, [] { return Game::SM().Timer() < 0.1f; });
    game.On(game.mover, [] { Game::CurPlayer().SendBeforeTurnOverMsg(); });
    game.RunFor(5);
    EXPECT_EQ(game.TurnNumber(Master), game.firstTurn + 1);
}

TEST(OnlineGame, ANewMasterPassesOnTheTurnThatTheOldOneOwed) {
    Game game;
    game.LandOn(Street);
    // The frozen master receives the end of the turn but cannot act on it. Pausing its app then
    // hands the role to another device, which has to notice that the turn is still owed.
    game[Master].frozen = true;
    game.On(game.mover, [] { Game::CurPlayer().SendBeforeTurnOverMsg(); });
    game.RunFor(1);
    game.On(Master, [] { App().SetPaused(true); });
    game.RunFor(1);
    EXPECT_EQ(game.TurnNumber(game.onlooker), game.firstTurn + 1);

    // Once awake, the old master finds the call it never handled. It must see that the role is
    // gone and not pass the turn a second time.
    game[Master].frozen = false;
    game.RunFor(1);
    EXPECT_FALSE(game.Net(Master).IsMaster());
    EXPECT_EQ(game.TurnNumber(Master), game.firstTurn + 1);
    game.ExpectAgreement();
}

TEST(OnlineGame, ANewMasterGivesTheOpenCardItsWholeTimeAgain) {
    constexpr int BankError = 1;
    Game game;
    // Every device gets the same card on top, so that all of them open the same one.
    game.OnAll([] { BoardRig::Stack(Game::CardM().ChestCards(), BankError); });
    game.LandOn(Chest);
    const int before = game.Money(game.mover, game.mover);
    game.RunFor(Constants::CardShowTimerValue / 2);
    game.On(Master, [] { App().SetPaused(true); });
    // With T for the showing time, T/2 has passed before the change and T - 1 after it. For any T
    // above 2 a card that kept only its remaining half would have paid by now; two seconds more
    // bring the new showing to T + 1, past its end.
    game.RunFor(Constants::CardShowTimerValue - 1);
    EXPECT_EQ(game.Money(game.mover, game.mover), before);

    game.RunFor(2);
    EXPECT_EQ(game.Money(game.mover, game.mover), before + Constants::CardBankErrorBonus);
    game.ExpectAgreement();
}

TEST(OnlineGame, BiddersWhoDoNothingPassWhenTheirTimeIsUp) {
    Game game;
    game.LandOn(Street);
    game.Post(game.mover, EInteraction::AuctionBtnPressed, Street);
    game.RunFor(1);
    game.Post(game.mover, EInteraction::AuctionPlayerBetBtnPressed, game.mover);
    // The two others have a whole timer each, so one second before the end of both nothing is
    // paid, and one second after it the price is gone.
    game.RunFor(2 * Constants::AuctionTimerStartValue - 1);
    EXPECT_EQ(game.Money(game.mover), Constants::PlayerMoneyStartValue);
    game.RunFor(2);
    EXPECT_EQ(game.Money(game.mover),
              Constants::PlayerMoneyStartValue - game.On(Master, [] { return Game::AM().HighBetValue(); }));
    // Rules out a price of zero, with which the check above would hold without any sale.
    EXPECT_LT(game.Money(game.mover), Constants::PlayerMoneyStartValue);
    game.ExpectAgreement();
}

// Each case plays its moves on the devices of the bidders themselves and measures the time, so
// that an idle bidder is seen to cost one whole timer, no less and hardly more.
TEST(OnlineGame, AnAuctionEndsAndTheTurnGoesOnWhoeverInItStaysIdle) {
    constexpr int Pass = 0, Nobody = -1;
    struct Case {
        std::string name;
        /// What each bidder does on its turns, in move order from the mover: a bid, or a pass. A bidder with no move
        /// left does nothing at all.
        std::vector<std::vector<int>> moves;
        // The number of turns in the auction that run out. In the last case the mover bids 10, the
        // second times out, the third bids 20 and the mover passes: one time-out, and place 2 wins
        // at 20.
        int timeOuts;
        int winner; // a place in the move order
        int price;
    };
    const std::vector<Case> cases{
        {"everybody idle", {{}, {}, {}}, 3, Nobody, 0},
        {"the mover idle", {{}, {10}, {Pass}}, 1, 1, 10},
        {"an outbid bidder idle", {{10}, {20}, {Pass}}, 1, 1, 20},
        {"a bidder idle between two who bid", {{10, Pass}, {}, {20}}, 1, 2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        std::vector<int> order; // devices, whose numbers are their players' ids
        game.On(Master, [&] {
            const auto& players = Game::PM().Players();
            // Turns the list of players so that it starts with the current one: ids 0, 1, 2 with
            // index 2 become 2, 0, 1.
            for (std::size_t i = 0; i < players.size(); ++i)
                order.push_back(players[(Game::PM().PlayerInd() + i) % players.size()]->ID());
        });
        ASSERT_EQ(order.front(), game.mover);
        game.LandOn(Street);
        game.Post(game.mover, EInteraction::AuctionBtnPressed, Street);
        game.RunUntil(
            Master, [] { return Game::AM().IsRunning(); }, 5);

        std::vector<std::size_t> made(order.size());
        int acts = 0;
        float seconds = 0;
        // Bounds the loop, which would otherwise never end if the auction hung.
        const float limit = c.timeOuts * Constants::AuctionTimerStartValue + 30;
        while (game.On(Master, [] { return Game::AM().IsRunning(); })) {
            ASSERT_LT(seconds, limit) << "the auction is stuck";
            bool acted = false;
            for (std::size_t place = 0; place < order.size(); ++place) {
                GameRig& rig = game.Rig(order[place]);
                // A usable cancel button marks the device whose turn it is to bid. A bidder whose
                // moves are used up is left alone, and that is how it becomes idle.
                if (made[place] == c.moves[place].size() || !rig.FindUsable("AuctionWindow/BTN_Cancel")) continue;
                const int move = c.moves[place][made[place]++];
                game.On(order[place], [&] { move == Pass ? Deals::Pass(rig) : Deals::Bid(rig, move); });
                acted = true;
            }
            acts += acted;
            // After a move a whole second lets it reach all devices. Otherwise time goes by single
            // frames, so the end of a time-out is measured closely.
            const float step = acted ? 1 : GameRig::FrameSeconds;
            game.RunFor(step);
            seconds += step;
        }
        // Each idle bidder gets its whole time, and no more.
        EXPECT_GT(seconds, c.timeOuts * Constants::AuctionTimerStartValue);
        // Each round with a move cost a second, so acts is added to the time-outs, along with the
        // delay of the closing popup and two seconds of slack.
        EXPECT_LT(seconds,
                  c.timeOuts * Constants::AuctionTimerStartValue + acts + Constants::AuctionClosePopupDelay + 2);
        for (std::size_t place = 0; place < order.size(); ++place)
            EXPECT_EQ(made[place], c.moves[place].size()) << "place " << place;

        game.OnAll([&] {
            const PropertyLand& land = BoardRig::Property(Street);
            EXPECT_EQ(land.IsOwned() ? land.Owner()->ID() : Nobody, c.winner == Nobody ? Nobody : order[c.winner]);
            EXPECT_FALSE(UI::IsAuctionWnd());
        });
        if (c.winner != Nobody) {
            EXPECT_EQ(game.Money(order[c.winner]), Constants::PlayerMoneyStartValue - c.price);
        }
        // The mover, idle too by now, has what was left of its minute, and then loses the turn.
        game.RunUntil(
            Master, [&] { return game.TurnNumber(Master) > game.firstTurn; }, Constants::PlayerMoveTime);
        game.RunFor(1);
        EXPECT_NE(game.Mover(), game.mover);
        game.ExpectAgreement();
    }
}

TEST(OnlineGame, WhoeverLeavesAtWhateverMomentTheOthersPlayOn) {
    // Each entry brings a new game to a moment at which something is still pending. For "move"
    // that is square 1, which the token crosses on its way from 0 to 3.
    const std::map<std::string, std::function<void(Game&)>> moments{
        {"throw",
         [](Game& game) {
             game.RollTo(Street);
             game.RunUntil(game.mover, [] { return RollDiceManager::Instance().IsRolling(); });
         }},
        {"move",
         [](Game& game) {
             game.RollTo(Street);
             game.RunUntil(game.mover, [] { return Game::CurLand().ID() == 1; });
         }},
        {"card", [](Game& game) { game.LandOn(Chest); }},
        {"auction",
         [](Game& game) {
             game.LandOn(Street);
             game.Post(game.mover, EInteraction::AuctionBtnPressed, Street);
             game.RunUntil(game.mover, [] { return Game::AM().IsRunning(); });
         }},
        {"trade",
         [](Game& game) {
             // The pointer is fetched on the mover's device, because each device has player
             // objects of its own.
             game.Post(game.mover, EInteraction::TradeBtnPressed,
                       game.On(game.mover, [&] { return &BoardRig::Player(game.onlooker); }),
                       std::vector<PropertyLand*>());
             game.RunFor(1);
             game.Post(game.mover, EInteraction::TradeDealBtnPressed);
             game.RunUntil(game.onlooker, [] { return UI::IsTradeWnd(); });
         }},
    };
    for (const auto& [moment, reach] : moments) {
        // The null member pointer stands for the master, so five moments with three leavers make
        // fifteen games.
        for (const auto role : {&Game::mover, &Game::onlooker, static_cast<int Game::*>(nullptr)}) {
            Game game;
            const int leaver = role ? game.*role : Master;
            SCOPED_TRACE(moment + ", device " + std::to_string(leaver));
            reach(game);
            game[leaver].line->Cut();
            game.RunFor(10);

            game.OnAll([] { EXPECT_EQ(Game::PM().NumberOfPlayers(), 2); });
            const int next = game.Mover();
            // The next player has to be able to roll by hand, which shows that nothing left over
            // from the interrupted moment blocks the turn.
            game.Press(next, "BTN_TurnRollDice");
            game.RunUntil(next, [] { return RollDiceManager::Instance().IsRolling(); });
            game.RunFor(30);
            game.ExpectAgreement();
        }
    }
}

TEST(OnlineGame, ADebtIsSettledOnceAndOnlyWhenTheDebtorGoes) {
    constexpr int Cash = 10;
    for (const bool debtorLeaves : {true, false}) {
        Game game;
        game.OnAll([&] {
            BoardRig::Give(game.onlooker, {DearestStreet});
            // Square 5 leaves the debtor something to raise money on, so the debt stays open
            // instead of ending its game at once.
            BoardRig::Give(game.mover, {5});
            BoardRig::Player(game.mover).SetMoney(Cash);
        });
        game.LandOn(DearestStreet);
        // The balance goes below zero by what is owed: with a rent of 50 it would be -40, which
        // gives back 10 + 40 = 50.
        const int rent = Cash - game.Money(game.mover);
        game[debtorLeaves ? game.mover : Master].line->Cut();
        game.RunFor(5);
        // The owner has received only the 10 in cash while the debtor is still there, and the
        // whole rent once it has gone. The departure of the master must not set off the second
        // payment. The owner's device is read because its line is never cut.
        EXPECT_EQ(game.Money(game.onlooker, game.onlooker),
                  Constants::PlayerMoneyStartValue + (debtorLeaves ? rent : Cash));
    }
}

} // namespace
} // namespace vc
