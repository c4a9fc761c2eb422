/*
 * Keeps one property's card up to date with the game. Messages and presses lead to SetInfo, which
 * fills the view for the property's kind, or to ClearInfo, which empties the card; both finish in
 * UpdateStateGraphic, which decides the visible parts from _land and the remembered tab. Game
 * messages count only while the card is active, but a pressed land is taken even when it is off.
 */
#include "presentation/land/LandCardView.h"

#include "core/windows/UI.h"
#include "players/AbstractPlayer.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "presentation/land/CardInfoViews.h"
#include "rules/board/LandsManager.h"
#include "rules/board/PropertyLand.h"

namespace vc {
namespace {

// Kept in the App's state under this type, not in a card, so that every card reads and writes the
// same tab.
struct RememberedTab {
    static LandCardView::EState& Get() { return App().State<RememberedTab>().tab; }

    LandCardView::EState tab = LandCardView::EState::View3d;
};

} // namespace

void LandCardView::Start() {
    BoardView::Start();
    _infoViewGo = Find("CardInfo");
    _3DViewGo = Find("Card3D");
    _noPropertiesGo = Find("NoProperties");
    // SetInfo uses the property type as an index into this list, so the order must match the enum.
    for (const char* kind : {"RealEstate", "Transport", "Utility"}) _cardViews.push_back(Find<CardInfoView>(kind));
    RememberedTab::Get() = EState::View3d;
    ClearInfo();
}

void LandCardView::OnDisable() {
    // The card can be switched off before Start has found its parts, and then there is nothing to
    // clear.
    if (_noPropertiesGo) ClearInfo();
}

void LandCardView::HandleOnAction(const GameEventArgs& e) {
    if (!IsActiveAndEnabled()) return;
    switch (e.Message) {
    case EMessage::LandReached:
        if (IsMoversDevice() && CurLand().IsProperty()) SetInfo(LM().CurPropertyLand());
        return;
    case EMessage::LandBought: return SetInfo(*e.Data0.As<PropertyLand*>());
    case EMessage::LandUpgraded:
    case EMessage::LandDowngraded:
    case EMessage::LandMortgaged:
    case EMessage::LandUnmortgaged:
    case EMessage::AuctionFinished:
        // The same land is filled in again, as its rent row, mortgage mark or owner may have
        // changed.
        if (_land) SetInfo(*_land);
        return;
    case EMessage::BeforeAuctionStarts: return SetInfo(LM().GetPropertyLand(e.Data1.As<int>()));
    case EMessage::PlayerTradeResourcesReceived:
        // The lands in the list may have changed hands, so the card is emptied but stays with the
        // same player.
        if (ShowsPlayersList()) ClearInfo(_player);
        return;
    case EMessage::PlayerLost:
        if (ShowsPlayersList() && _player->ID() == e.Data0.As<int>()) ClearInfo();
        return;
    default: return;
    }
}

void LandCardView::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::ShowPlayerPropertiesBtnPressed: return ClearInfo(&PM().GetPlayer(e.Data0.As<int>()));
    case EInteraction::InfoViewBtnPressed: return ChooseTab(EState::ViewInfo);
    case EInteraction::View3dBtnPressed: return ChooseTab(EState::View3d);
    case EInteraction::LandMarkTouched:
    case EInteraction::LandItemBtnPressed: return SetInfo(*e.Data0.As<PropertyLand*>());
    default: return;
    }
}

void LandCardView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    if (name == "BTN_LandCardInfo") Messenger::Notify(EInteraction::InfoViewBtnPressed);
    if (name == "BTN_LandCard3DView") Messenger::Notify(EInteraction::View3dBtnPressed);
}

void LandCardView::SetInfo(const PropertyLand& land) {
    _land = &land;
    _player = land.Owner();
    // All kinds go off first, since the previous land may have been of another kind.
    for (const CardInfoView* view : _cardViews) view->Disable();
    _cardViews[static_cast<int>(land.PropertyType())]->SetInfo(land);
    Host().Set("mortgaged", land.IsMortgaged());
    UpdateStateGraphic();
}

void LandCardView::ClearInfo(const AbstractPlayer* player) {
    _land = nullptr;
    _player = player;
    UpdateStateGraphic();
}

void LandCardView::ChooseTab(EState tab) {
    // A press reaches every card, but only an active one with a property may change the shared
    // tab.
    if (IsEmpty() || !IsActiveAndEnabled()) return;
    RememberedTab::Get() = tab;
    UpdateStateGraphic();
}

void LandCardView::UpdateStateGraphic() const {
    // An empty card shows the info part along with the notice, whatever tab is remembered, and
    // leaves that choice intact for the next property.
    const bool shows3d = !IsEmpty() && RememberedTab::Get() == EState::View3d;
    _noPropertiesGo.SetActive(IsEmpty());
    _infoViewGo.SetActive(!shows3d);
    _3DViewGo.SetActive(shows3d);
}

bool LandCardView::ShowsPlayersList() const {
    // _player can be null or the bank, neither of which has a list here.
    return UI::IsPlayerWnd() && _player && !_player->IsBank();
}

} // namespace vc
