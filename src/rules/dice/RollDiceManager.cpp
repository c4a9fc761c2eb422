/*
 * Takes a roll from its announcement to its result. BeforeRollDice makes it due, a camera message
 * starts the throw, and the values travel through Request to RollDice, which gives them to the
 * tray. The tray's reading goes out as DiceRollCompleted. The state in _roll passes from None to
 * Due and Sent and back, so that one announcement leads to one throw; a change of player or the
 * end of the game resets it.
 */
#include "rules/dice/RollDiceManager.h"

#include "core/localization/Localization.h"
#include "core/profile/ItemNames.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/RootGame.h"
#include "players/BoardPlayer.h"
#include "rules/dice/DiceTray.h"

namespace vc {
namespace {

constexpr float BotMinStrength = 0.2f;

// The name becomes part of a scene path in DiceTray, so a call passes only with a name from the
// customization list.
bool IsDiceName(const std::string& name) {
    for (int id = 0; id < DiceCount; ++id)
        if (MenuSaveData::Customization::GetDiceName(id) == name) return true;
    return false;
}

} // namespace

RollDiceManager& RollDiceManager::Instance() {
    return Registered(Root().diceManager, "RollDiceManager");
}

void RollDiceManager::Awake() {
    Root().diceManager = this;
    _tray = &GameObject().AddComponent<DiceTray>();
    AddTwin("RollDice", &RollDiceManager::RollDice, From::Mover)
        .When([this](auto forces, auto torques, auto rotations, const std::string& diceName) {
            // Due is accepted as well as Sent, because only the device that makes the throw moves
            // on to Sent.
            return _roll != ERoll::None && ThrowValues{forces, torques, rotations}.IsPossible() && IsDiceName(diceName);
        });
    // A call that arrives during a throw waits for the reading, so it does not overtake the result
    // that it may depend on.
    HoldCallsWhile([this] { return IsRolling(); });
}

void RollDiceManager::Start() {
    BoardPunBehaviour::Start();
    // Loaded ahead, so the first throw with these dice does not have to instantiate them.
    _tray->Load(MenuSaveData::Customization::SelectedDiceName());
}

void RollDiceManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BeforeRollDice: _roll = ERoll::Due; return _tray->HideDice();
    case EMessage::CameraToDiceMovementCompleted:
    // Should both camera messages come for one roll, the second finds it no longer due and does
    // nothing.
    case EMessage::PanCameraReadyToRoll: return StartThrow();
    case EMessage::NextCurrentPlayerSetted: return AbandonRoll();
    case EMessage::GameOver: AbandonRoll(); return _tray->HideDice();
    default: return;
    }
}

bool RollDiceManager::IsRolling() const {
    return _tray->IsRolling();
}

void RollDiceManager::StartThrow() {
    // In multiplayer only the mover's device chooses the values; the others receive them through
    // RollDice.
    if (_roll != ERoll::Due || (IsMultiplayer() && !IsLocalPlayerMove())) return;
    // Set before the request: if the call runs at once, it sets None, which a later assignment
    // would overwrite.
    _roll = ERoll::Sent;
    const ThrowValues values = NextThrow();
    Request(&RollDiceManager::RollDice, values.forces, values.torques, values.rotations, CurrentDiceName());
}

ThrowValues RollDiceManager::NextThrow() {
    // A prepared throw serves once, as the exchange empties it.
    if (_prepared) return *std::exchange(_prepared, std::nullopt);
    if (CurPlayer().IsBot()) _throwForce = App().Rng().Range(BotMinStrength, 1.0f);
    return CalcRollValues(_throwForce, App().Rng());
}

std::string RollDiceManager::CurrentDiceName() {
    if (CurPlayer().IsBot()) return BASE_DICE;
    return IsMultiplayer() ? CurPlayer().DieName() : MenuSaveData::Customization::SelectedDiceName();
}

// A remote call takes its arguments as values, so `diceName` is no reference.
void RollDiceManager::RollDice(std::vector<Vector3> forces, std::vector<Vector3> torques,
                               std::vector<Quaternion> rotations,
                               std::string diceName) { // NOLINT(performance-unnecessary-value-param)
    _roll = ERoll::None;
    SetLogInfo(Localization::GetFormattedText("PlayerRollsDice", CurPlayer().PainedName()));
    _tray->Roll({std::move(forces), std::move(torques), std::move(rotations)}, diceName, [](DiceFaces faces) {
        // Faces 3 and 3 send 6 and true; 2 and 4 send 6 and false.
        Messenger::Notify(EMessage::DiceRollCompleted, faces[0] + faces[1], faces[0] == faces[1]);
    });
}

void RollDiceManager::AbandonRoll() {
    _roll = ERoll::None;
    // Hiding the dice ends the throw unread, so no result follows. Dice that have already been
    // read stay in view.
    if (IsRolling()) _tray->HideDice();
}

} // namespace vc
