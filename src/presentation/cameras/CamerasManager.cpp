/*
 * Decides which camera is active, whether taps reach the board, and whether a still picture covers
 * it. Window changes lead to SetCameraEffects, which asks CanUseCameraEffects whether to freeze;
 * messages of the turn open and close the board to taps. A tap passes those checks in OnTap and
 * goes as a ray from the active camera to BoardRaycaster. Update tells others, at intervals, that
 * the view has moved. Awake must run first, as it finds the cameras that the rest dereferences.
 */
#include "presentation/cameras/CamerasManager.h"

#include "core/roots/RootGame.h"
#include "core/windows/UI.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "presentation/cameras/BoardRaycaster.h"
#include "presentation/cameras/LandCamera.h"
#include "presentation/cameras/MainCamera.h"
#include "presentation/cameras/PanCamera.h"
#include "presentation/windows/UiManager.h"
#include "rules/board/Land.h"
#include "rules/results/GameOverManager.h"

namespace vc {
namespace {

constexpr float MovingStateChangedEventInterval = 0.5f;
constexpr float ScreenshotQuality = 0.2f;

// The roster pointer may still be null while the game is being set up, so it is tested before use.
bool ArePlayersReady() {
    const PlayersManager* roster = RootGame::Instance().playersManager;
    return roster && roster->IsReady();
}

bool IsLeavingWindowOnTop() {
    return UI::IsPauseWnd() || UI::IsExitToMenuWnd() || UI::IsLoadingWnd();
}

// The order matters: CurPlayer() is consulted only once the players are ready. Windows that freeze
// the board for everybody come next, then a bot's turn and the main window leave it live. The turn
// window freezes it just for a mover who stays in jail, on that player's own device.
bool CanUseCameraEffects() {
    using Board = BoardShortcuts;
    if (!ArePlayersReady()) return Board::IsMultiplayer() && IsLeavingWindowOnTop();
    if (IsLeavingWindowOnTop() || UI::IsCardWnd() || UI::IsTradeWnd() || UI::IsGameOverWnd() || UI::IsAuctionWnd())
        return true;
    if (Board::CurPlayer().IsBot() || UI::IsMainBoardWnd()) return false;
    if (!UI::IsTurnWnd()) return true;
    return Board::CurPlayer().StayInJail() && Board::CurLand().IsJail() && Board::IsMoversDevice();
}

} // namespace

void CamerasManager::Awake() {
    Root().camerasManager = this;
    mainCamera = Find<MainCamera>("MainCamera");
    panCamera = Find<PanCamera>("PanCamera");
    landCamera = Find<LandCamera>("LandCamera");
    _screenshotCanvas = Find<ScreenshotCanvas>("ScreenShotCanvas");
    Expose<Vector2>("Tap", [this](Vector2 point) { OnTap(point); });
    // The state is Main already, so this sets which camera objects are active without sending a
    // message.
    SetState(EState::Main);
}

void CamerasManager::Start() {
    BoardBehaviour::Start();
    DisableRaycasters();
    SetCameraEffects();
    // Without a starting value the first Update would compare with the origin and report a move.
    _activeCameraPrevPosition = ActiveCamera().Position();
}

void CamerasManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::UIStateChanged: return SetCameraEffects();
    case EMessage::BoardGameStarted:
    case EMessage::NextCurrentPlayerSetted: _raycastersEnabled = true; return;
    case EMessage::LandReached:
        // On a police land taps are left as they were, so a board closed for the roll stays
        // closed.
        if (!CurLand().IsPolice()) _raycastersEnabled = true;
        return;
    case EMessage::CardGoToJailExecuted:
    case EMessage::CardAdvanceToLandExecuted:
    case EMessage::CardGoBack3SpacesExecuted:
    case EMessage::BeforeRollDice: return DisableRaycasters();
    case EMessage::PlayerMoveTimeOver:
    case EMessage::BeforeTurnEnd: return OnEndTurn();
    default: return;
    }
}

void CamerasManager::SetState(EState state) {
    // The message goes out last, so its listeners find the new state and the right camera object
    // active.
    const bool changed = std::exchange(_cameraState, state) != state;
    mainCamera->GameObject().SetActive(IsMain());
    panCamera->GameObject().SetActive(IsPan());
    if (changed) Messenger::Notify(EMessage::CameraStateChanged);
}

void CamerasManager::SwitchCamera() {
    if (IsPan())
        SetState(EState::Main);
    else if (mainCamera->State() != MainCamera::EState::ToDice)
        SetState(EState::Pan);
}

Camera CamerasManager::ActiveCamera() const {
    // A showing land camera takes precedence over the main or pan camera beneath it.
    return Camera(landCamera->IsShowing() ? landCamera->GameObject() : GlobalCamera().GameObject());
}

BoardGlobalCamera& CamerasManager::GlobalCamera() const {
    if (IsPan()) return *panCamera;
    return *mainCamera;
}

void CamerasManager::Update() {
    _movingStateChangedEventTimer += App().Time().Delta();
    if (_movingStateChangedEventTimer <= MovingStateChangedEventInterval || landCamera->IsShowing()) return;
    const Vector3 position = ActiveCamera().Position();
    // The timer is not reset while the camera rests, so the first move after a pause is reported
    // at once and further ones at least half a second apart.
    if (std::exchange(_activeCameraPrevPosition, position) == position) return;
    _movingStateChangedEventTimer = 0;
    Messenger::Notify(EMessage::CameraMovingStateChanged);
}

void CamerasManager::OnTap(Vector2 point) const {
    if (!_raycastersEnabled || IsFrozen() || landCamera->IsShowing() || !ArePlayersReady()) return;
    // A finger that drags or pinches the free camera must not also click what lies under it.
    if (IsPan() && panCamera->IsMoving()) return;
    BoardRaycaster::Click(ActiveCamera().ScreenPointToRay(point));
}

void CamerasManager::DisableRaycasters() {
    // Taps are closed on the mover's device alone; those who watch elsewhere can still look at
    // lands.
    if (ArePlayersReady() && IsMoversDevice()) _raycastersEnabled = false;
}

void CamerasManager::SetCameraEffects() {
    // Once the game is over, the picture is left as it is, whatever window opens. The manager may
    // not exist yet, hence the pointer test.
    if (!Root().gameOverManager || !GOM().IsGameOver()) SetCameraFreezeEnabled(CanUseCameraEffects());
}

void CamerasManager::SetCameraFreezeEnabled(bool frozen) {
    // No picture is taken when unfreezing, and a failed one leaves the canvas off, so the board
    // stays visible and IsFrozen() is false.
    _screenshotCanvas.SetActive(frozen &&
                                _screenshotCanvas.TakeScreenshotFromCamera(App().ScreenSize(), ScreenshotQuality));
}

void CamerasManager::OnEndTurn() {
    // An open land window keeps its frozen background unless the land menu is due to close.
    if (IsLocalPlayerMove() && (!UI::IsLandWnd() || UIM().NeedCloseLandMenu())) SetCameraFreezeEnabled(false);
}

} // namespace vc
