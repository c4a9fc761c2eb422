/*
 * Ties one entry of the list to one property and decides, message by message, whether the entry is
 * on show. Either `ShowPlayerProperties` compares the owner with the player asked for, or
 * `ShowOneProperty` narrows the list to a single square. A selection travels in a circle:
 * `LandItemSelected` reaches the chosen item, `ExecuteItem` sends `LandItemBtnPressed`, and each
 * item that hears it updates its own mark. `SetLand` must come before all this, since the other
 * methods use `_land` unchecked.
 */
#include "presentation/land/SelectableLandItem.h"

#include "core/utils/Utils.h"
#include "core/windows/UI.h"
#include "engine/EnumName.h"
#include "engine/Utf8.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "rules/board/Group.h"
#include "rules/board/RealEstateLand.h"

namespace vc {

void SelectableLandItem::SetLand(PropertyLand& land) {
    _land = &land;
    // The list may be hidden, and its items asleep, when they are made.
    SubscribeToEvents();
    // The object's name drops the spaces, so "Old Street" becomes "OldStreet"; the visible text
    // keeps them.
    GameObject().SetName(Utf8::Replace(land.Name(), " ", ""));
    Find<Text>("TXT_Name").SetText(land.Name() + " (" + Utils::GetFormatedPrice(land.LandCost()) + ")");
    imgIcon = Find<Image>("IMG_Icon");
    imgIcon.SetSprite(EnumName(land.GetGroup().Type()));
    imgIcon.SetColor(land.GetGroup().GetColor());
}

void SelectableLandItem::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::LandItemSelected:
        if (e.Data0.As<SelectableLandItem*>() == this) ExecuteItem();
        return;
    case EMessage::PlayerMoveCompleted: return ShowOneProperty(e.Data0.As<Land*>());
    case EMessage::PlayerTradeResourcesReceived:
        // Trades can change owners, so the filter runs again for the same player; before any list
        // was asked for there is nothing to filter by.
        if (_player) ShowPlayerProperties(*_player);
        return;
    case EMessage::LandUpgraded:
    case EMessage::LandDowngraded:
    case EMessage::LandMortgaged:
    case EMessage::LandUnmortgaged: return UpdateMarks();
    case EMessage::AuctionFinished: return OnAuctionFinished(e.Data0.As<Land*>());
    case EMessage::PlayerLost:
        if (UI::IsPlayerWnd() && _player && _player->ID() == e.Data0.As<int>()) GameObject().SetActive(false);
        return;
    // All items that hear this take the new owner as their player, so the list turns into the
    // buyer's.
    case EMessage::LandBought: return ShowPlayerProperties(*e.Data0.As<PropertyLand*>()->Owner());
    default: return;
    }
}

void SelectableLandItem::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::ShowPlayerPropertiesBtnPressed: return ShowPlayerProperties(PM().GetPlayer(e.Data0.As<int>()));
    case EInteraction::LandMarkTouched: return ShowOneProperty(e.Data0.As<Land*>());
    // Comparing instead of just setting also clears the mark of the item selected before.
    case EInteraction::LandItemBtnPressed: return GameObject().Set("selected", e.Data0.As<Land*>() == _land);
    default: return;
    }
}

void SelectableLandItem::ExecuteItem() {
    Messenger::Notify(EInteraction::LandItemBtnPressed, _land);
}

void SelectableLandItem::ShowPlayerProperties(const AbstractPlayer& player) {
    _player = &player;
    GameObject().SetActive(_land->Owner() == &player);
    UpdateMarks();
}

// Leaves `_player` alone, so a later trade still filters by the player asked for last.
void SelectableLandItem::ShowOneProperty(const Land* land) const {
    if (IsMoversDevice()) GameObject().SetActive(land == _land);
}

void SelectableLandItem::OnAuctionFinished(const Land* land) {
    // Goes on only if the list on show belongs to the player who now owns this very land; the new
    // entry then appears and is selected at once.
    if (!UI::IsPlayerWnd() || land != _land || !_player || _land->Owner() != _player) return;
    ShowPlayerProperties(*_player);
    ExecuteItem();
}

void SelectableLandItem::UpdateMarks() const {
    const auto* street = _land->AsRealEstate();
    GameObject().Set("level", street ? street->Level() : 0);
    GameObject().Set("mortgaged", _land->IsMortgaged());
}

} // namespace vc
