/*
 * Works out which situation the land menu is in and which buttons apply. Messages and presses set
 * the selected land, its owner and _state, then raise OnChanged; listeners are expected to ask the
 * Can and Has methods again. Those methods judge by the current player and hold no results of
 * their own, so a change in money or upgrades needs only another OnChanged.
 */
#include "presentation/land/LandMenu.h"

#include "core/windows/UI.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "rules/board/Group.h"
#include "rules/board/LandsManager.h"
#include "rules/board/RealEstateLand.h"

namespace vc {

void LandMenu::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::LandReached:
        if (CurLand().IsProperty()) Select(LM().CurPropertyLand(), EType::Reached);
        return;
    case EMessage::NextCurrentPlayerSetted: return OnChanged.Raise();
    // The buttons follow the results and not the presses, as online a result comes some frames later.
    case EMessage::LandMortgaged:
    case EMessage::LandUnmortgaged:
    case EMessage::LandUpgraded:
    case EMessage::LandDowngraded:
    case EMessage::PlayerMoneyValueChanged:
        // Only these two situations depend on the results: the current player's own touched land,
        // and a free land just reached with its window open, where money matters.
        if (_state == EState::MyLandTouched || NeedClose()) OnChanged.Raise();
        return;
    default: return;
    }
}

void LandMenu::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::LandItemBtnPressed:
    case EInteraction::LandMarkTouched: return Select(*e.Data0.As<PropertyLand*>(), EType::Touched);
    case EInteraction::ShowPlayerPropertiesBtnPressed: return OnShowPlayerProperties(e.Data0.As<int>());
    default: return;
    }
}

// Null when nothing is selected or the property is not a street, so the callers below answer false
// for transport and utilities.
RealEstateLand* LandMenu::SelectedStreet() const {
    return _selectedLand ? _selectedLand->AsRealEstate() : nullptr;
}

bool LandMenu::CanLevelUp() const {
    return SelectedStreet() && CurPlayer().CanLevelUp(*SelectedStreet());
}

bool LandMenu::CanLevelDown() const {
    return SelectedStreet() && CurPlayer().CanLevelDown(*SelectedStreet());
}

bool LandMenu::HasUpgrades() const {
    // Looks at the whole group: an upgrade on a neighbouring street counts too.
    return _selectedLand && _selectedLand->GetGroup().HasUpgrades();
}

bool LandMenu::HasMaxUpgradeLevel() const {
    return SelectedStreet() && SelectedStreet()->IsCapped();
}

bool LandMenu::NeedClose() const {
    return UI::IsLandWnd() && _state == EState::FreeLandReached;
}

void LandMenu::Select(PropertyLand& land, EType type) {
    // Land and player are set before SetState, because its listeners read them at once.
    _selectedLand = &land;
    _player = land.Owner();
    const bool reached = type == EType::Reached;
    if (!land.IsOwned())
        SetState(reached ? EState::FreeLandReached : EState::FreeLandTouched);
    else if (_player->IsCurrent())
        SetState(reached ? EState::MyLandReached : EState::MyLandTouched);
    else
        SetState(reached ? EState::CompetitorLandReached : EState::CompetitorLandTouched);
}

// Changes the player but leaves _selectedLand as it was.
void LandMenu::OnShowPlayerProperties(int playerId) {
    _player = &PM().GetPlayer(playerId);
    SetState(_player->IsCurrent() ? EState::MyLandsList : EState::CompetitorLandsList);
}

void LandMenu::SetState(EState state) {
    _state = state;
    // Raised even if the state is the same: touching a second free land keeps FreeLandTouched but
    // changes the selection.
    OnChanged.Raise();
}

} // namespace vc
