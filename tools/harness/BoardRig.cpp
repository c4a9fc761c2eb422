/*
 * Brings a game to a chosen position and plays on from it. The constructors prepare what the board
 * is to start from, a stored record or the menu's seats, and then call StartGame, which loads the
 * board scene and runs until play has begun. From then on the methods that set up a position
 * change the rules' objects directly, while those that play send the game its messages and let it
 * run.
 */
#include "harness/BoardRig.h"

#include "core/profile/MenuSaveData.h"
#include "core/roots/GameData.h"
#include "engine/EnumName.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"
#include "harness/Throws.h"
#include "rules/Permutation.h"

#include <algorithm>
#include <stdexcept>

namespace vc {
namespace {

GameRig::Options WithoutScene(GameRig::Options options, std::shared_ptr<Preferences> store = nullptr) {
    options.scene.clear();
    if (store) options.preferences = std::move(store);
    return options;
}

std::string WithoutTags(std::string text) {
    for (std::size_t open; (open = text.find('<')) != text.npos;) text.erase(open, text.find('>', open) - open + 1);
    return text;
}

} // namespace

// For "H-B" the IDs are 0 and 2, as an id is the seat's place in the text, but orderIds has just
// two entries: it numbers the players, not the seats. Any letter except B makes a person.
BoardData BoardRig::Opening(std::string_view seats) {
    BoardData data;
    for (int id = 0; id < std::ssize(seats); ++id) {
        if (seats[id] == '-') continue;
        data.IDs.push_back(id);
        BoardData::PlayerData& player = data.playersData.emplace_back();
        player.id = id;
        player.type = seats[id] == 'B' ? AbstractPlayer::EType::Bot : AbstractPlayer::EType::Human;
        player.name = EnumName(static_cast<BoardPlayer::EColorType>(id));
        player.money = Constants::PlayerMoneyStartValue;
    }
    data.initNumberOfPlayers = data.numberOfPlayers = static_cast<int>(data.IDs.size());
    data.orderIds = Permutation::Identity(data.numberOfPlayers);
    data.chestIds = data.chanceIds = Permutation::Identity(Deck::Size);
    return data;
}

BoardRig::BoardRig(std::string_view seats, Options options) : BoardRig(Opening(seats), std::move(options)) {}

BoardRig::BoardRig(const BoardData& save, Options options) : GameRig(WithoutScene(std::move(options))) {
    if (!save.IsPossible()) throw std::invalid_argument("There can be no such game: " + save.ToJson());
    Store()->Unlock(App().Settings().Get("PlayerData", "Pa"), App().Settings().Get("PlayerData", "Sa"));
    Store()->SetEncrypted(Constants::BoardSaveData, save.ToJson());
    GameData::Get().ResumeGame = true;
    StartGame();
}

BoardRig::BoardRig(std::shared_ptr<Preferences> store, Options options)
    : GameRig(WithoutScene(std::move(options), std::move(store))) {
    GameData::Get().ResumeGame = true;
    StartGame();
}

BoardRig::BoardRig(const NewGame& game, Options options) : GameRig(WithoutScene(std::move(options))) {
    for (int id = 0; id < Constants::BoardMaxPlayersCount; ++id) {
        // Seats beyond the end of the text count as empty, but still get an entry that is not
        // active.
        const char kind = id < std::ssize(game.seats) ? game.seats[id] : '-';
        MenuSaveData::Player& seat = MenuSaveData::Players().emplace_back(id);
        seat.SetActive(kind != '-');
        seat.SetHuman(kind == 'H');
        seat.SetName(EnumName(static_cast<BoardPlayer::EColorType>(id)));
    }
    GameData::Get().StartMoney = game.startMoney;
    StartGame();
}

void BoardRig::StartGame() {
    // Subscribed before the scene loads, so that lines posted during the start are caught too.
    _logLines = Messenger::OnAction().Subscribe([this](const GameEventArgs& e) {
        if (e.Message == EMessage::UILogInfoSetted) _log.push_back(WithoutTags(e.Data0.As<std::string>()));
    });
    App().Scenes().LoadAsync(Constants::BoardSceneName);
    const auto hasStarted = [] {
        // Turn() is asked only once the board's root exists and has its turn manager.
        const auto* root = RootBase::CurrentIfAny<RootGame>();
        return root && root->turnManager && Turn().IsGameStarted();
    };
    if (RunUntil(hasStarted, 1)) return;
    std::string faults;
    for (const std::string& error : Errors()) faults += "\n" + error;
    throw std::runtime_error("The game did not start" + faults);
}

BoardPlayer& BoardRig::Player(int id) {
    for (BoardPlayer* player : PM().AllPlayers())
        if (player->ID() == id) return *player;
    return PM().GetPlayer(id);
}

std::string BoardRig::PriceLabel(int id) {
    return FindInTree<Text>(LM().GetLand(id).LandGo(), "Price").GetText();
}

void BoardRig::Give(int playerId, const std::vector<int>& landIds) {
    for (const int id : landIds) Property(id).SetNewOwner(Player(playerId));
}

void BoardRig::SetLevel(int landId, int level) {
    // At most one of the loops runs, a level at a time. The level must be one that the street can
    // reach, or the loop does not end.
    RealEstateLand& street = LM().GetRealEstateLand(landId);
    while (street.Level() < level) street.LevelUp();
    while (street.Level() > level) street.LevelDown();
}

void BoardRig::Place(int playerId, int landId) {
    Player(playerId).PlaceOn(LM().GetLand(landId));
}

void BoardRig::Jail(int playerId, int failedAttempts) {
    // Being jailed and standing on the jail square are set separately, so both are needed.
    Player(playerId).Jailer().SetInJail(true);
    Player(playerId).Jailer().SetInJailThrowAttempt(failedAttempts);
    Place(playerId, static_cast<int>(ELand::Land10Jail));
}

void BoardRig::Stack(Deck& deck, int card) {
    // Turns the deck round without changing its cycle: to bring up card 3, 0 1 2 3 4 becomes 3 4 0
    // 1 2. A number that is not in the deck leaves the order as it was.
    Deck::Order order = deck.GetOrder();
    // Iterators, as clang 14 cannot build the subrange that this standard library's ranges::rotate returns.
    std::rotate(order.begin(), std::find(order.begin(), order.end(), card), order.end());
    deck.SetOrder(std::move(order));
}

void BoardRig::Roll(int first, int second) {
    PrepareRoll(first, second);
    CurPlayer().SendBeforeRollDiceMsg();
    FinishMove();
}

void BoardRig::LandOn(int landId) {
    // Adding LandsCount keeps the number from falling below zero. For square 1 the token is put on
    // LandsCount - 2, and three steps take it past the end of the board to 1.
    Place(CurPlayer().ID(), (landId + Constants::LandsCount - 3) % Constants::LandsCount);
    Roll(1, 2);
}

void BoardRig::CloseCard() {
    Messenger::Notify(EInteraction::CloseCardBtnPressed);
    FinishMove();
}

void BoardRig::EndTurn() {
    CurPlayer().SendBeforeTurnOverMsg();
    Frame();
}

void BoardRig::FinishMove() {
    // An open card also ends the wait, since the caller has to close it with CloseCard, which then
    // waits here again for the rest of the move.
    if (!RunUntil([] { return !Turn().IsMoveUnderWay() || CardM().OpenCard(); }))
        throw std::runtime_error("The move does not end");
}

} // namespace vc
