/*
 * Walks through trades and auctions, first on one device that the players share, then between two
 * devices online. The trade and the auction share a game, and the auction follows from the turn
 * that the trade left open. The online walk starts afresh: it deals out properties on both
 * devices, then lets each side act in turn while the tour pictures one of them.
 */
#include "harness/BoardRig.h"
#include "harness/Deals.h"
#include "harness/OnlineTable.h"
#include "players/auction/AuctionManager.h"
#include "presentation/trade/PlayerTradeView.h"
#include "tour/Legs.h"

namespace vc {
namespace {

// The values are player ids, in the order of the seats in StartMidGame, and are passed as plain
// ints.
enum ESeat { Blue, Red, Green, Yellow };
constexpr auto Auction = UI::EState::AuctionWindow;
constexpr auto Trade = UI::EState::TradeWindow;

BoardRig& StartMidGame(Tour& tour) {
    BoardData save = BoardRig::Opening("HHBH");
    const std::pair<const char*, int> seats[] = {
        {"Marguerite Wolf", 1240}, {"Oskar", 865}, {"Нина", 1510}, {"Wim", 90}};
    for (int id = 0; id < std::ssize(seats); ++id)
        std::tie(save.playersData[id].name, save.playersData[id].money) = seats[id];
    BoardRig& game = tour.StartBoard(save);
    game.Give(Blue, {1, 6, 8, 12, 15, 27, 31});
    game.Give(Red, {9, 19, 29, 32, 35});
    game.Property(19).SetMortgaged(true);
    game.Player(Red).Jailer().AddJailFreeCard();
    game.RunFor(1);
    return game;
}

void WalkThroughTrade(Tour& tour, BoardRig& game) {
    Deals::OpenTrade(game, Red);
    tour.Shot(Trade, "empty");
    Deals::DragAcross(game, "Land9Restaurant");
    Deals::DragAcross(game, "Land1Store");
    game.Press("TradeFromPlayer/BTN_Calc");
    // The keys are pressed one after another and make up the sum 250.
    for (const std::string key : {"N2", "N5", "N0"}) game.Press("Calculator/BTN_" + key);
    tour.Shot(Trade, "keypad");
    game.Press("Calculator/BTN_Bet");

    // The card is the last of its list, and has to be scrolled into view.
    const Vector2 list = game.CentreOf(game.Find("TradeToPlayer/ScrollIdle"));
    game.Drag(list, {list.x, 1});
    const Vector2 target = game.CentreOf(game.Find("TradeToPlayer/ScrollDeal"));
    // The drag is split into press, move and release, so that a picture can be taken while the
    // card is still held over the target.
    game.PointerDown(game.CentreOf(game.FindUsable(PlayerTradeView::CardItemName())));
    game.PointerMove(target);
    tour.Shot(Trade, "dragging");
    game.PointerUp(target);
    tour.Shot(Trade);

    game.Press("BTN_TradeDeal");
    tour.Shot(Trade, "hand-over");
    game.Press("BTN_TransferDevice");
    tour.Shot(Trade, "answer");
    game.Press("BTN_TradeDeal");
    // Square 9 and the jail card both began with Red, so finding them with Blue shows that the
    // drags and the deal took effect. The owner is compared by address, as a player is one object
    // in the game.
    if (game.Property(9).Owner() != &game.Player(Blue) || !game.Player(Blue).HasJailFreeCard())
        tour.Fail("The dragged items did not change hands");
}

void WalkThroughAuction(Tour& tour, BoardRig& game) {
    game.LandOn(14);
    game.RunUntil([&] { return static_cast<bool>(game.FindUsable("BTN_LandMenuAuction")); });
    game.RunFor(1);
    game.Press("BTN_LandMenuAuction");
    tour.Shot(Auction, "first-bid");
    Deals::Bid(game, 120);
    Deals::Pass(game);
    tour.Shot(Auction, "computer");
    // The third seat makes its own move in its own time, so the game runs on until the auction
    // waits for Yellow.
    game.RunUntil([&] { return game.AM().Awaits(game.Player(Yellow)); });
    tour.Shot(Auction, "outbid");
    Deals::Pass(game);
    tour.Shot(Auction);
    Deals::Bid(game, 400);
    game.RunUntil([&] { return game.Property(14).IsOwned(); });
    tour.Shot(Auction, "sold");
}

/// The tour's window shows the device of the player who is not on the move.
void WalkThroughOnlineDeals(Tour& tour) {
    // The numbers serve twice: as the index of a device at the table, and as the id of its player
    // on the board.
    constexpr int Us = 0, Friend = 1;
    OnlineTable table;
    // This device is started through the tour, so the tour owns its rig and its shots show that
    // screen. The table makes the rig of the other device itself.
    table.Add("Marta", 1, [&](GameRig::Options options) -> GameRig& { return tour.Start(std::move(options)); });
    table.Add("Oksana", 2);
    table.StartGame();
    // Each action runs in the context of its device, then the whole table runs for two seconds, so
    // that the other side hears of it before the next step.
    const auto act = [&table](int device, const std::function<void(GameRig&)>& action) {
        table.On(device, [&] { action(*table[device].rig); });
        table.RunFor(2);
    };
    // The first mover is not fixed, and the steps below need the Friend on the move. If it is our
    // turn, it is ended first.
    if (table.Mover() == Us) act(Us, [](GameRig&) { Messenger::Notify(EMessage::BeforeTurnEnd); });
    // Each device keeps a board of its own, so the same gifts are made on both; otherwise the two
    // games would disagree about the owners.
    for (const int device : {Us, Friend}) {
        table.On(device, [] {
            BoardRig::Give(Us, {5, 21});
            BoardRig::Give(Friend, {23, 28});
            BoardRig::Place(Friend, 25);
        });
    }

    act(Friend, [](GameRig& game) { Deals::OpenTrade(game, Us, 21); });
    act(Friend, [](GameRig& game) { game.Slide("TradeFromPlayer/SLDR_Money", 300); });
    act(Friend, [](GameRig& game) { game.Press("BTN_TradeDeal"); });
    // The Friend has asked for square 21 and offered 300. We add the Friend's square 28 to the
    // deal, so it goes back for another answer.
    act(Us, [](GameRig& game) { Deals::DragAcross(game, "Land28WaterWorks"); });
    act(Us, [](GameRig& game) { game.Press("BTN_TradeDeal"); });
    tour.Shot(Trade, "online");
    act(Friend, [](GameRig& game) { game.Press("BTN_TradeDeal"); });

    act(Friend, Deals::OpenAuction);
    act(Friend, [](GameRig& game) { Deals::Bid(game, 150); });
    tour.Shot(Auction, "online");
    // The table still refers to the tour's rig, so the game is ended while the table exists.
    tour.Stop();
}

} // namespace

void TourDeals(Tour& tour) {
    BoardRig& game = StartMidGame(tour);
    WalkThroughTrade(tour, game);
    WalkThroughAuction(tour, game);
    WalkThroughOnlineDeals(tour);
}

} // namespace vc
