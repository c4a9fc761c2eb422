/*
 * Drives the current player's token through one move as a chain of stages. A bus message leads to
 * RequestMove, the admitted call fixes the target in MoveToken, and after a delay StartMove picks
 * hops or a flight. Each finished animation requests the next call, so hops loop between
 * MoveByStep and MoveOverExecute until CompleteMove, unless AbandonMove breaks the move off. The
 * guards in AddTwins test `_stage`, so it must be set before the matching call is requested.
 */
#include "presentation/tokens/TokenMoveManager.h"

#include "core/roots/RootGame.h"
#include "players/PlayersManager.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/cameras/MainCamera.h"
#include "presentation/tokens/TokenTweens.h"
#include "rules/board/LandsManager.h"

namespace vc {
namespace {

using EColor = BoardPlayer::EColorType;

constexpr int MaxRollValue = 12;

// LandsCount is added first because % keeps the sign of a negative number. On a board of 40
// squares, -1 becomes 39 and 41 becomes 1.
int Wrapped(int landId) {
    return (landId + Constants::LandsCount) % Constants::LandsCount;
}

/// The compass heading of play along a square's side.
float GetRotationByLand(const Land& land) {
    return 90.0f * static_cast<float>(land.NextSide());
}

bool StandsOn(EColor color, const Land& land) {
    const BoardPlayer* player = BoardShortcuts::PM().FindPlayer(static_cast<int>(color));
    return player && player->LandId() == land.ID();
}

/// On every square Blue stands ahead of Red, and Green ahead of Yellow.
bool HasTokenInFront(EColor mover, const Land& from, const Land& to) {
    // Red and Yellow must clear the token ahead of them on the square they leave; Blue and Green
    // must clear the one behind their place on the square they enter.
    switch (mover) {
    case EColor::Red: return StandsOn(EColor::Blue, from);
    case EColor::Yellow: return StandsOn(EColor::Green, from);
    case EColor::Blue: return StandsOn(EColor::Red, to);
    case EColor::Green: return StandsOn(EColor::Yellow, to);
    }
    return false;
}

float HeightRatio(EColor mover, const Land& from, const Land& to) {
    // The first match wins, so the jail decides before tokens in the way are looked at. Green and
    // Yellow have ratios of their own only on entering it.
    if (to.IsJail() && mover == EColor::Green) return Constants::PlayerMoveGreenHighJailRatio;
    if (to.IsJail() && mover == EColor::Yellow) return Constants::PlayerMoveYellowHighJailRatio;
    if (to.IsJail() || from.IsJail()) return Constants::PlayerMoveNormalHighJailRatio;
    return HasTokenInFront(mover, from, to) ? Constants::PlayerMoveHasTokenInFrontHightRatio : 1;
}

} // namespace

void TokenMoveManager::Awake() {
    Root().moveManager = this;
    Root().tokenMover = this;
    _tokenTweens = &GameObject().AddComponent<TokenTweens>();
    AddTwins();
    // A device still in its start delay may already be sent MoveOverExecute by a faster mover. The
    // guards would refuse it at this stage, so calls are held until the delay ends.
    HoldCallsWhile([this] { return _stage == EStage::StartDelay; });
}

void TokenMoveManager::AddTwins() {
    using Self = TokenMoveManager;
    const auto during = [this](EStage stage) { return [this, stage](auto...) { return _stage == stage; }; };
    AddTwin("MoveTokenByStepsExecute", &Self::MoveTokenByStepsExecute, From::Mover).When([this](int steps) {
        return _stage == EStage::Requested && steps >= Constants::DiceMinRollValue && steps <= MaxRollValue;
    });
    AddTwin("MoveTokenToLandExecute", &Self::MoveTokenToLandExecute, From::Mover).When([this](int id, int direction) {
        return _stage == EStage::Requested && LandsManager::IsValidId(id) && (direction == 0 || direction == 1);
    });
    AddTwin("TeleportTokenToLandExecute", &Self::TeleportTokenToLandExecute, From::Mover).When([this](int id) {
        // A player sent to jail already counts as jailed during the flight there, so for such a
        // player jail is the one destination accepted.
        return _stage == EStage::Requested && LandsManager::IsValidId(id) &&
               (!CurPlayer().InJail() || LM().GetLand(id).IsJail());
    });
    AddTwin("StartPlayerMoveExecute", &Self::StartPlayerMoveExecute, From::Mover).When(during(EStage::SetUp));
    AddTwin("MoveOverExecute", &Self::MoveOverExecute, From::Mover).When(during(EStage::Hopping));
    AddTwin("CompleteTeleportForwardMoveExecute", &Self::CompleteTeleportForwardMoveExecute, From::Mover)
        .When(during(EStage::Flying));
    AddTwin("CompleteTeleportDownMoveExecute", &Self::CompleteTeleportDownMoveExecute, From::Mover)
        .When(during(EStage::Landing));
}

void TokenMoveManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BeforePlayerMoveByDiceResults: return MoveTokenBySteps(e.Data0.As<int>());
    case EMessage::PlayerMoveStarted: return Request(&TokenMoveManager::StartPlayerMoveExecute, CamM().IsMain());
    case EMessage::CardAdvanceToLandExecuted: return TeleportTokenToLand(LM().GetLand(e.Data0.As<ELand>()));
    case EMessage::CardGoBack3SpacesExecuted:
        return MoveTokenToLand(LM().GetLand(e.Data0.As<int>()), EDirection::Backward);
    // A dice result that arrives after the turn has passed, but before the new player rolls, finds
    // `_moveReseted` true and is dropped by MoveTokenBySteps. Card moves don't check the flag.
    case EMessage::BeforeRollDice: _moveReseted = false; return;
    case EMessage::NextCurrentPlayerSetted: _moveReseted = true; return AbandonMove();
    case EMessage::PlayerLost:
        if (_mover && _mover->ID() == e.Data0.As<int>()) AbandonMove();
        return;
    case EMessage::GameOver: return AbandonMove();
    default: return;
    }
}

template <class... Args>
void TokenMoveManager::RequestMove(void (TokenMoveManager::*twin)(Args...), Args... arguments) {
    // The stage comes before the request, since the guards of the three move calls admit nothing
    // but Requested. The mover is remembered so that AbandonMove still finds the right player once
    // the turn has passed.
    _stage = EStage::Requested;
    _mover = &CurPlayer();
    Request(twin, arguments...);
}

void TokenMoveManager::MoveTokenBySteps(int steps) {
    if (!_moveReseted) RequestMove(&TokenMoveManager::MoveTokenByStepsExecute, steps);
}

void TokenMoveManager::MoveTokenToLand(const Land& land, EDirection direction) {
    RequestMove(&TokenMoveManager::MoveTokenToLandExecute, land.ID(), static_cast<int>(direction));
}

void TokenMoveManager::TeleportTokenToLand(Land& land) {
    RequestMove(&TokenMoveManager::TeleportTokenToLandExecute, land.ID());
}

float TokenMoveManager::StepMoveTime() {
    const bool atCorner = CurLand().IsCorner() || LM().GetNextLand().IsCorner();
    return Constants::PlayerMoveUpTime * (atCorner ? Constants::PlayerMoveInCornerTimeRatio : 1);
}

float TokenMoveManager::StepMoveHighValue() {
    return Constants::PlayerMoveHighValue * HeightRatio(CurPlayer().ColorType(), CurLand(), LM().GetNextLand());
}

void TokenMoveManager::MoveTokenByStepsExecute(int steps) {
    MoveToken(LM().GetLandBySteps(steps), EType::MoveByStep, EDirection::Forward);
}

void TokenMoveManager::MoveTokenToLandExecute(int landId, int direction) {
    MoveToken(LM().GetLand(landId), EType::MoveByStep, static_cast<EDirection>(direction));
}

void TokenMoveManager::TeleportTokenToLandExecute(int landId) {
    MoveToken(LM().GetLand(landId), EType::Teleport, EDirection::Forward);
}

void TokenMoveManager::MoveToken(Land& target, EType type, EDirection direction) {
    // All of this is set before the notice goes out: its handler in this class requests
    // StartPlayerMoveExecute, which is admitted only in SetUp, and StartMove later reads the
    // target and type.
    _stage = EStage::SetUp;
    _moveToLand = &target;
    _type = type;
    _direction = direction;
    Messenger::Notify(EMessage::PlayerMoveStarted, &target, &CurLand());
}

void TokenMoveManager::StartPlayerMoveExecute(bool /*isMainCamera*/) {
    _stage = EStage::StartDelay;
    Invoke(MainCamera::MoveFromDiceTime(), [this] { StartMove(); });
}

void TokenMoveManager::StartMove() {
    if (_type == EType::Teleport)
        TeleportMove();
    else
        MoveByStep();
}

void TokenMoveManager::MoveByStep() {
    // Counted afresh before every hop. Going forward from 38 to 3 on a board of 40 gives 5, then
    // 4, down to 0, which ends the move. A target equal to the current square completes without a
    // hop.
    _numberOfSteps = Wrapped(_moveToLand->ID() - _mover->LandId());
    if (_numberOfSteps == 0) return CompleteMove();

    _stage = EStage::Hopping;
    _nextLand = &LM().GetLand(Wrapped(_mover->LandId() + (_direction == EDirection::Forward ? 1 : -1)));
    Messenger::Notify(EMessage::PlayerStepStarted, _nextLand);
    _tokenTweens->Move(_nextLand->GetHighPosition(_mover->ID(), StepMoveHighValue()),
                       _nextLand->GetLowPosition(_mover->ID()), StepMoveTime(),
                       [this] { Request(&TokenMoveManager::MoveOverExecute); });
    _tokenTweens->Rotate(GetRotationByLand(*_nextLand));
}

void TokenMoveManager::MoveOverExecute() {
    // The square must change before MoveByStep runs again, or the distance would never shrink and
    // the same hop would repeat.
    _mover->SetLand(*_nextLand);
    Messenger::Notify(EMessage::PlayerStepCompleted, _nextLand);
    MoveByStep();
}

void TokenMoveManager::TeleportMove() {
    _stage = EStage::Flying;
    Messenger::Notify(EMessage::PlayerTeleportStarted);
    ExecuteTeleportMove(CurLand(), true);
}

void TokenMoveManager::ExecuteTeleportMove(const Land& from, bool moveUp) {
    _nextLand = &GetTeleportToLand(from);
    _tokenTweens->TeleportToLand(_nextLand->GetLowPosition(_mover->ID()), moveUp,
                                 [this] { Request(&TokenMoveManager::CompleteTeleportForwardMoveExecute); });
    _tokenTweens->Rotate(GetRotationByLand(*_nextLand));
}

Land& TokenMoveManager::GetTeleportToLand(const Land& from) const {
    // A flight goes straight to a target ahead on the same side, otherwise to the start of the
    // next side. With ten squares a side, 7 to 24 goes by 10 and 20, and 7 to 5 goes round by 10,
    // 20, 30 and 0. A jailed mover skips the corners.
    const bool isAheadOnThisSide = _moveToLand->Side() == from.Side() && _moveToLand->ID() > from.ID();
    return _mover->InJail() || isAheadOnThisSide ? *_moveToLand : LM().GetSideLand(from.NextSide());
}

void TokenMoveManager::CompleteTeleportForwardMoveExecute() {
    if (_nextLand != _moveToLand) {
        Messenger::Notify(EMessage::PlayerTeleportMoveSideChanged, _nextLand->Side());
        return ExecuteTeleportMove(*_nextLand, false);
    }
    _stage = EStage::Landing;
    _tokenTweens->EndTeleportMove(_moveToLand->GetLowPosition(_mover->ID()),
                                  [this] { Request(&TokenMoveManager::CompleteTeleportDownMoveExecute); });
}

void TokenMoveManager::CompleteTeleportDownMoveExecute() {
    CompleteMove();
}

void TokenMoveManager::CompleteMove() {
    // Stage and mover are cleared before the notice, so that a listener can start the next move at
    // once without having it wiped here.
    _stage = EStage::Idle;
    std::exchange(_mover, nullptr)->SetLand(*_moveToLand);
    Messenger::Notify(EMessage::PlayerMoveCompleted, _moveToLand, static_cast<int>(_type));
}

// Online the turn can pass at any moment. The token then stays on the last square that it reached, unless it was on
// its way to jail.
void TokenMoveManager::AbandonMove() {
    // Emptying `_mover` makes a second call do nothing, as when a player's loss is followed by the
    // change of turn.
    BoardPlayer* mover = std::exchange(_mover, nullptr);
    if (!mover) return;
    _stage = EStage::Idle;
    _numberOfSteps = 0;
    CancelInvokes();
    _tokenTweens->Stop();
    // A flight sets the land only in CompleteMove, so a jailed player whose flight is cut short
    // still has the old square and must be put in jail explicitly.
    if (PM().PlayerIdExist(mover->ID()))
        mover->PlaceOn(mover->InJail() ? LM().GetLand(ELand::Land10Jail) : mover->GetLand());
}

} // namespace vc
