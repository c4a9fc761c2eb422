/*
 * Gives other views access to the parts shared by the land and player windows, and switches a
 * tagged set of controls on and off as the move proceeds. All lookups happen once on waking, so
 * those parts must be in the scene by then. Which window's parts are handed out is decided at each
 * call from the window on top, so a reference should not be kept across a change of window.
 */
#include "presentation/windows/UiManager.h"

#include "core/roots/RootGame.h"
#include "core/utils/UIUtils.h"
#include "core/windows/UI.h"
#include "presentation/land/LandMenuView.h"
#include "presentation/land/LandTopBarView.h"
#include "presentation/status/DeltaView.h"
#include "rules/board/Land.h"

namespace vc {

void UiManager::Awake() {
    Root().uiManager = this;
    SubscribeToEvents();
    _landWindow = FindLandViews("LandWindow");
    _playerWindow = FindLandViews("PlayerWindow");
    _deltaViews = Find("TopDelta").GetComponentsInChildren<DeltaView>();
    _blockedSelectables = FindAllInTreeWithTag<Selectable>(GameObject(), "RollBlocked");
    // The controls start inert and are first freed by BoardGameStarted.
    SetRollBlocked(true);
}

void UiManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BoardGameStarted:
    case EMessage::NextCurrentPlayerSetted: return SetRollBlocked(false);
    case EMessage::LandReached:
        // Landing on the police square leaves the controls as they were, so a mover's stay blocked
        // until a later landing or the next player's turn.
        if (!CurLand().IsPolice()) SetRollBlocked(false);
        return;
    case EMessage::CardGoToJailExecuted:
    case EMessage::CardAdvanceToLandExecuted:
    case EMessage::CardGoBack3SpacesExecuted:
    case EMessage::BeforeRollDice:
        // Only the mover's device blocks its controls, so onlookers can go on using theirs during
        // the roll.
        if (IsMoversDevice()) SetRollBlocked(true);
        return;
    case EMessage::UIStateChanged: return OnUIStateChanged();
    default: return;
    }
}

LandTopBarView& UiManager::ActiveTopBarView() const {
    return *ActiveViews().topBar;
}

LandMenuView& UiManager::ActiveLandMenuView() const {
    return *ActiveViews().menu;
}

BoardPlayer* UiManager::ActiveTopBarPlayer() const {
    return ActiveTopBarView().Player();
}

bool UiManager::NeedCloseLandMenu() const {
    return ActiveLandMenuView().GetLandMenu().NeedClose();
}

DeltaView& UiManager::GetDeltaView(int playerId) const {
    for (DeltaView* view : _deltaViews)
        if (view->ID() == playerId) return *view;
    throw std::runtime_error("There is no DeltaView with id " + std::to_string(playerId));
}

UiManager::LandViews UiManager::FindLandViews(std::string_view window) const {
    // The search is kept inside one window, because both windows hold children with the same two
    // names.
    const SceneObject object = Find(window);
    return {FindInTree<LandTopBarView>(object, "LandTopBar"), FindInTree<LandMenuView>(object, "LandMenu")};
}

const UiManager::LandViews& UiManager::ActiveViews() const {
    return UI::IsPlayerWnd() ? _playerWindow : _landWindow;
}

void UiManager::OnUIStateChanged() {
    // The empty object drops the selection, so that a control of the window left behind does not
    // keep it.
    UIUtils::SetSelectedUIObject({});
    Host().Set("topWindow", UI::NameOf(UI::State()));
}

void UiManager::SetRollBlocked(bool blocked) const {
    for (const Selectable& control : _blockedSelectables) control.SetInteractable(!blocked);
}

} // namespace vc
