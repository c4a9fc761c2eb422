/*
 * Keeps the bar in step with one picked property. Messages and interactions lead either to
 * `SetInfo`, which remembers the property and repaints everything about it, or to `ClearInfo`
 * followed by the owner alone, when a player's list is opened. `_pickedLand` is what later changes
 * repaint; `_player` is the last owner that was not the bank. `ClearInfo` forgets the first but
 * keeps the second, and the handlers for trades and lost players depend on that.
 */
#include "presentation/land/LandTopBarView.h"

#include "core/utils/ColorUtils.h"
#include "core/windows/UI.h"
#include "engine/EnumName.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "rules/board/Group.h"
#include "rules/board/LandsManager.h"
#include "rules/board/RealEstateLand.h"

namespace vc {

void LandTopBarView::Awake() {
    _txtPropName = Find<Text>("TXT_PropertyName");
    _txtOwnerName = Find<Text>("TXT_OwnerName");
    _imgGroup = Find<Image>("IMG_Group");
    _faceOwner = Find<Image>("IMG_FaceOwner");
    _levelGo = Find("Level");
    for (int index = 0; index < Constants::LandInfosMaxCount; ++index) {
        // Slots are matched to the lands of a group by index, so the scene must name them
        // "LandInfo0", "LandInfo1" and so on without gaps.
        const SceneObject slot = Find("LandInfo" + std::to_string(index));
        _slots.push_back({slot, FindInTree(slot, "IMG_Current"), FindInTree<Image>(slot, "IMG_Owner")});
    }
}

void LandTopBarView::OnDisable() {
    ClearInfo();
}

void LandTopBarView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::LandReached:
        // Other devices keep what their own users are looking at. If the square gives no property,
        // `SetInfo` ignores the null and the bar stays as it was.
        if (IsMoversDevice()) SetInfo(CurLand().AsProperty());
        return;
    case EMessage::LandBought: return SetInfo(e.Data0.As<PropertyLand*>());
    case EMessage::LandUpgraded:
    case EMessage::LandDowngraded:
    // Repaints the picked land, not the one the message is about, so an event elsewhere on the
    // board does not switch the bar to another property.
    case EMessage::AuctionFinished: return SetInfo(_pickedLand);
    case EMessage::BeforeAuctionStarts:
        if (IsMultiplayer()) SetInfo(&LM().GetPropertyLand(e.Data1.As<int>()));
        return;
    case EMessage::PlayerWonAuction: return OnAuctionWon(e.Data0.As<int>(), e.Data1.As<PropertyLand*>());
    case EMessage::PlayerTradeResourcesReceived: return OnTradeResourcesReceived();
    case EMessage::PlayerLost: return OnPlayerLost(e.Data0.As<int>());
    default: return;
    }
}

void LandTopBarView::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::ShowPlayerPropertiesBtnPressed:
        // Has to come first, because it also empties the owner's name that the next line writes.
        ClearInfo();
        return SetOwnerInfo(PM().GetPlayer(e.Data0.As<int>()));
    case EInteraction::LandItemBtnPressed:
    case EInteraction::LandMarkTouched: return SetInfo(e.Data0.As<PropertyLand*>());
    default: return;
    }
}

void LandTopBarView::SetInfo(const PropertyLand* land) {
    if (!land) return;
    _pickedLand = land;
    _txtPropName.SetText(land->Name());
    _txtPropName.SetColor(land->GetGroup().GetColor());
    _imgGroup.SetSprite(EnumName(land->GetGroup().Type()));
    _imgGroup.SetColor(land->GetGroup().GetColor());
    SetOwnerInfo(*land->Owner());
    CheckGroupInfo(*land);
    // Anything but a street counts as level 0, which hides the level mark.
    const auto* street = land->AsRealEstate();
    UpdateLvlImg(street ? street->Level() : 0);
}

// Each is written once: a name cleared and then written again would be laid out twice, and a face loaded again.
void LandTopBarView::SetOwnerInfo(AbstractPlayer& owner) {
    // Returns before `_player` is set, so the bank never replaces the last real owner.
    if (owner.IsBank()) {
        _txtOwnerName.SetText("");
        return _faceOwner.SetSprite("");
    }
    // A cast to a reference throws if it fails, so an owner that is not the bank must be a
    // `BoardPlayer`.
    _player = &dynamic_cast<BoardPlayer&>(owner);
    _txtOwnerName.SetText(owner.HasLands() ? owner.PainedNameWithBrackets() : owner.PainedName());
    _faceOwner.SetSprite(IsMultiplayer() && _player->Face() ? _player->Face()->Url() : "");
}

// Walks the slots rather than the lands, to hide those left over: with four slots and a group of
// two, slots 0 and 1 are filled, 2 and 3 switched off.
void LandTopBarView::CheckGroupInfo(const PropertyLand& land) const {
    const auto& lands = land.GetGroup().Lands();
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        const GroupSlot& slot = _slots[index];
        slot.object.SetActive(index < lands.size());
        if (index >= lands.size()) continue;
        slot.owner.SetColor(lands[index]->Owner()->GetColor());
        slot.currentMark.SetActive(lands[index] == &land);
    }
}

void LandTopBarView::UpdateLvlImg(int level) const {
    _levelGo.SetActive(level > 0);
    _levelGo.Set("level", level);
}

void LandTopBarView::ClearInfo() {
    _pickedLand = nullptr;
    _txtPropName.SetText("");
    _txtOwnerName.SetText("");
    _imgGroup.SetSprite("");
    _imgGroup.SetColor(ColorUtils::Bank);
    UpdateLvlImg(0);
    for (const GroupSlot& slot : _slots) slot.object.SetActive(false);
}

// Recolours just the slot of the auctioned land, if it is in the group on show. The colour comes
// from the winner's ID, so it does not matter whether the land already has its new owner. Relies
// on a group having no more lands than there are slots.
void LandTopBarView::OnAuctionWon(int winnerId, const PropertyLand* land) const {
    if (!_pickedLand) return;
    const auto& lands = _pickedLand->GetGroup().Lands();
    for (std::size_t index = 0; index < lands.size(); ++index)
        if (lands[index] == land) _slots[index].owner.SetColor(PM().GetPlayer(winnerId).GetColor());
}

void LandTopBarView::OnTradeResourcesReceived() {
    if (!_pickedLand || !(UI::IsLandWnd() || UI::IsPlayerWnd())) return;
    // A player whose list is open may have traded away the last property. Then there is nothing to
    // repaint, and the lines below leave only the owner.
    if (UI::IsLandWnd() || !_player || _player->HasLands()) return SetInfo(_pickedLand);
    ClearInfo();
    SetOwnerInfo(*_player);
}

void LandTopBarView::OnPlayerLost(int playerId) {
    if (!UI::IsPlayerWnd() || !_player || _player->ID() != playerId) return;
    ClearInfo();
    // Written after `ClearInfo`, which would wipe it. Only the name comes back; the property and
    // its group stay cleared.
    _txtOwnerName.SetText(_player->PainedName());
}

} // namespace vc
