/*
 * Runs a token player from its setup to its loss. Awake builds the player in a fixed order and
 * restores a saved game if there is one. After that, actions come in pairs: a public method makes
 * a Request, and the twin registered for it in AddTwins acts if its condition holds, mostly by
 * notifying the rest of the game. Money follows the same path, with `_changesDue` linking the
 * rules' demand to the change that is carried out.
 */
#include "players/BoardPlayer.h"

#include "core/profile/MenuSaveData.h"
#include "core/roots/GameData.h"
#include "core/windows/UI.h"
#include "engine/EnumName.h"
#include "engine/Markup.h"
#include "players/PlayersManager.h"
#include "players/ShortName.h"
#include "players/auction/AuctionManager.h"
#include "rules/LogLine.h"
#include "rules/board/LandsManager.h"
#include "rules/results/GameOverManager.h"
#include "rules/save/BoardData.h"

#include <algorithm>
#include <stdexcept>

namespace vc {
namespace {

// Indexed by player id, so the order must match EColorType.
constexpr const char* ColorStrings[Constants::BoardMaxPlayersCount] = {
    Constants::PlayerColorBlue, Constants::PlayerColorRed, Constants::PlayerColorGreen, Constants::PlayerColorYellow};

int StartMoney() {
    // The menu's choice counts on one device only, and 0 stands for no choice. Online games begin
    // with the default.
    const int chosen = BoardShortcuts::IsSinglePlayer() ? GameData::Get().StartMoney : 0;
    return chosen != 0 ? chosen : Constants::PlayerMoneyStartValue;
}

} // namespace

void BoardPlayer::Awake() {
    // The id comes first, because the colour, the seat's name and the saved record are all looked
    // up by it.
    _id = IsSinglePlayer() ? PM().NextId() : GetIdFromOwnerId();
    _moveEffectGo = Find("MoveEffect");
    GameObject().Set("color", GetColor());
    AddTwins();
    Observe("Background", [this](Stream& stream) { stream.Sync(onBackground); });
    // The managers must exist before TakeStartingState, which has two of them load their saved
    // data.
    CreateManagers();
    SetName();
    SetAvatar();
    PM().AddPlayer(*this);
    TakeStartingState();
}

// Ties each request to its method, to who may send it and to the state in which it is accepted.
// The conditions guard against requests that come late or out of turn.
void BoardPlayer::AddTwins() {
    using EState = TurnManager::EState;
    // The id in the request must be this player's, and the player must be the current one with no
    // move or auction under way.
    const auto isFreeToAct = [this](int playerId) {
        return playerId == ID() && IsCurrent() && Turn().IsGameStarted() && !Turn().IsMoveUnderWay() &&
               !AM().IsRunning() && !GOM().IsGameOver();
    };
    // With money below zero, neither a roll nor the end of the turn is accepted until the debt is
    // settled.
    AddTwin("SendBeforeRollDiceExecute", &BoardPlayer::SendBeforeRollDiceExecute, From::Mover).When([=, this](int id) {
        return isFreeToAct(id) && !IsPreBankrupt() && Turn().State() == EState::Roll;
    });
    // A computer player forgoes the roll that a double gives on the last turn in jail.
    AddTwin("SendBeforeTurnOverExecute", &BoardPlayer::SendBeforeTurnOverExecute, From::Mover).When([=, this](int id) {
        return isFreeToAct(id) && !IsPreBankrupt() && (Turn().State() == EState::End || IsBot());
    });
    // Has none of the limits above, so the current player can also give up while in debt or during
    // an auction.
    AddTwin("SendBunkruptBtnPressed", &BoardPlayer::SendBunkruptBtnPressed, From::Owner).When([this](int id) {
        return id == ID() && IsCurrent();
    });
    // Accepts only an amount that the rules have asked for. With -50 and 200 due, either one
    // passes and 100 does not. Changes can fall due in another player's turn, hence AnyTurn.
    AddTwin("ChangeMoneyExecute", &BoardPlayer::ChangeMoneyExecute, From::Owner).AnyTurn().When([this](int delta) {
        return std::ranges::count(_changesDue, delta) > 0;
    });
    AddTwin("SendPlayerPreBankruptMsgExecute", &BoardPlayer::SendPlayerPreBankruptMsgExecute, From::Mover).When([this] {
        return IsPreBankrupt() && !IsLost();
    });
    AddTwin("MoveOrderSettedExecute", &BoardPlayer::MoveOrderSettedExecute, From::Owner).Kept().AnyTurn();
    AddTwin("SendPlayerJoinedGameLogMsg", &BoardPlayer::SendPlayerJoinedGameLogMsg, From::Owner).Kept().AnyTurn();
}

// A saved debt belongs to the turn before the save, and is not taken over.
void BoardPlayer::TakeStartingState() {
    if (!ResumeGame()) {
        _money = StartMoney();
        return PlaceOn(LM().GetLand(ELand::Land0Start));
    }
    // The saved roll is restored along with the money, and the square comes last, by its id.
    const BoardData::PlayerData& record = SaveData().GetPlayerData(ID());
    _money = record.money;
    _rollValue = record.rollValue;
    Jailer().LoadData();
    Landowner().LoadData();
    PlaceOn(LM().GetLand(record.landId));
}

void BoardPlayer::Start() {
    AbstractPlayer::Start();
    ShowMoveEffect(IsCurrent());
    // A player who had already lost is still created, so that ids match the saved records, but the
    // token stays hidden.
    if (ResumeGame() && SaveData().GetPlayerData(ID()).isLost) GameObject().SetActive(false);
    if (IsMultiplayer()) Request(&BoardPlayer::SendPlayerJoinedGameLogMsg);
}

// The id is the owner's place in the room's member list: the third member gets 2. An owner who is
// not in the list throws.
int BoardPlayer::GetIdFromOwnerId() const {
    const auto& members = CurrentRoom().members;
    const auto owner = std::ranges::find(members, OwnerId(), &RoomMember::id);
    if (owner == members.end()) throw std::out_of_range("There is not proper id");
    return static_cast<int>(owner - members.begin());
}

std::string BoardPlayer::SeatName(std::string_view word) const {
    if (ResumeGame()) return SaveData().GetPlayerData(ID()).name;
    const auto& seats = MenuSaveData::Players();
    // Ids begin at 0 and the numbers shown at 1, so id 2 with the word "Bot" gives "Bot 3". A seat
    // list that is not empty must reach this id, or `at` throws.
    return seats.empty() ? std::string(word) + " " + std::to_string(ID() + 1) : seats.at(ID()).Name();
}

void BoardPlayer::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BoardGameStarted: return ShowMoveEffect(IsCurrent());
    case EMessage::DiceRollCompleted: return ShowMoveEffect(false);
    case EMessage::NextCurrentPlayerSetted: return OnNextPlayerSetted();
    case EMessage::GameOver: return GameObject().SetActive(false);
    // The message goes to every player, and only the one it names hides its token. The object
    // itself stays.
    case EMessage::PlayerLost:
        if (e.Data0.As<int>() == ID()) GameObject().SetActive(false);
        return;
    default: return;
    }
}

// Runs on each player, so rent left unclaimed lapses when the turn passes.
void BoardPlayer::OnNextPlayerSetted() {
    ShowMoveEffect(IsCurrent());
    _debtFromCurPlayer = 0;
}

// The computer player that fills a seat online is the master's own too, yet nobody's "you".
void BoardPlayer::OnPointerClick() const {
    LogLine(IsLocalPlayer() && IsHuman() ? "ThisIsYou" : "ThisIsPlayer", PainedName());
}

const char* BoardPlayer::GetColorString() const {
    return ColorStrings[std::min(ID(), Constants::PlayerMaxId)];
}

std::string BoardPlayer::ToString() const {
    return std::string(EnumName(ColorType()));
}

std::string BoardPlayer::ShortenName() const {
    // In the trade and auction windows the name is shortened as if all seats were taken, however
    // few are playing.
    const bool isCramped = UI::IsTradeWnd() || UI::IsAuctionWnd();
    return ShortName::ForPanels(Markup::Neutralize(Name()),
                                isCramped ? Constants::BoardMaxPlayersCount : PM().InitialPlayersCount());
}

bool BoardPlayer::IsCurrent() const {
    // Compares the object and not the id, since ids are not unique across all owners.
    return PM().FindCurPlayer() == this;
}

bool BoardPlayer::IsLost() const {
    // A player without a row in the results has not lost.
    const ResultData* row = GOM().FindPlayerResultData(ID());
    return row && row->IsLost();
}

Land& BoardPlayer::GetLand() const {
    return LM().GetLand(_landId);
}

void BoardPlayer::SetLand(const Land& land) {
    _landId = land.ID();
}

void BoardPlayer::PlaceOn(const Land& land) {
    SetLand(land);
    SetPosition(land.GetLowPosition(ID()));
    SetRotation(land.TokenRotation());
}

int BoardPlayer::TokenSide() const {
    return PM().IsCreated() ? GetLand().Side() : 0;
}

void BoardPlayer::SetMoney(int money) {
    // The results are refreshed only when the amount really changes. Once the game is over, the
    // message below goes out even for an equal amount.
    if (std::exchange(_money, money) != money) GOM().UpdatePlayersData();
    if (GOM().IsGameOver()) Messenger::Notify(EMessage::BeforeUpdateWinnerResultData);
}

void BoardPlayer::ChangeMoneyValue(int delta) {
    // Listed before it is requested, because the twin refuses an amount that is not in the list.
    _changesDue.push_back(delta);
    Request(&BoardPlayer::ChangeMoneyExecute, delta);
}

void BoardPlayer::ChangeMoneyExecute(int delta) {
    // Removes a single entry, so two equal changes are carried out one after the other. The twin's
    // condition makes sure that there is a match to erase.
    _changesDue.erase(std::ranges::find(_changesDue, delta));
    const bool wasBelowZero = IsPreBankrupt();
    SetMoney(_money + delta);
    Messenger::Notify(EMessage::PlayerMoneyValueChanged, ID(), delta);
    // Only crossing zero matters. From 100, a change of -150 leaves -50 and starts the
    // pre-bankruptcy; another -30 says nothing more; then +90 leaves 10 and ends it. A balance of
    // exactly 0 is not a debt.
    if (IsLost() || IsPreBankrupt() == wasBelowZero) return;
    if (wasBelowZero)
        Messenger::Notify(EMessage::PlayerAvoidBankruptcy, ID());
    else
        Request(&BoardPlayer::SendPlayerPreBankruptMsgExecute);
}

void BoardPlayer::SendPlayerPreBankruptMsgExecute() {
    Messenger::Notify(EMessage::PlayerPreBankrupt, ID());
}

void BoardPlayer::SendBeforeRollDiceMsg() {
    // The roster's PlayerId travels with the request, and the twin compares it with its own id.
    Request(&BoardPlayer::SendBeforeRollDiceExecute, PM().PlayerId());
}

void BoardPlayer::SendBeforeRollDiceExecute(int /*playerId*/) {
    // The flag is set first, so that whoever hears the message already finds the roll recorded.
    Turn().SetWasRoll(true);
    Messenger::Notify(EMessage::BeforeRollDice);
}

void BoardPlayer::SendBeforeTurnOverMsg() {
    Request(&BoardPlayer::SendBeforeTurnOverExecute, PM().PlayerId());
}

void BoardPlayer::SendBeforeTurnOverExecute(int /*playerId*/) {
    Messenger::Notify(EMessage::BeforeTurnEnd);
}

void BoardPlayer::SendBunkruptMsg() {
    Request(&BoardPlayer::SendBunkruptBtnPressed, PM().PlayerId());
}

void BoardPlayer::SendBunkruptBtnPressed(int /*playerId*/) {
    Messenger::Notify(EInteraction::PlayerBankruptBtnPressed, ID());
}

void BoardPlayer::ActivateMoveOrderSetted() {
    Request(&BoardPlayer::MoveOrderSettedExecute);
}

void BoardPlayer::SendPlayerJoinedGameLogMsg() {
    const int connected = PM().NetworkPlayersConnectedCount(), seats = CurrentRoom().maxPlayers;
    // With four seats, the second to arrive is logged with 2 and 4, and the fourth gets the line
    // that everyone is here.
    if (connected == seats) return LogLine("AllPlayersJoinedGame", PainedName());
    LogLine("JoinedTheGame", PainedName(), connected, seats);
}

} // namespace vc
