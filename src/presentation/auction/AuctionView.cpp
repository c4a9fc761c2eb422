/*
 * Turns the auction's messages into what the shared part of the window shows: the lot, the
 * standing bid and the result. A new auction fills in the lot, clears the bid, closes the keypad
 * and sorts the bidders' panels. The keypad found in Awake belongs to the scene and is shared: the
 * bidders' panels open it through Calc(), while this class closes it.
 */
#include "presentation/auction/AuctionView.h"

#include "core/localization/Localization.h"
#include "core/utils/Utils.h"
#include "core/windows/UI.h"
#include "engine/EnumName.h"
#include "players/PlayersManager.h"
#include "presentation/keypad/Calculator.h"
#include "rules/board/LandsManager.h"

namespace vc {

using Localization::GetFormattedText;
using Utils::GetFormatedPrice;

void AuctionView::Awake() {
    _calc = Find<Calculator>("Calculator");
    _txtStanding = Find<Text>("TXT_Standing");
}

void AuctionView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BeforeAuctionStarts: return ShowLot(e.Data1.As<int>());
    case EMessage::BeforePlayerBet:
        return _txtStanding.SetText(GetFormattedText("AuctionHighestBid", GetFormatedPrice(e.Data1.As<int>())));
    // The winning price is read from Data2, whereas a bid's amount is in Data1.
    case EMessage::PlayerWonAuction:
        return _txtStanding.SetText(GetFormattedText("AuctionSoldFor", GetFormatedPrice(e.Data2.As<int>())));
    case EMessage::AuctionFinishedWithoutWinner: return _txtStanding.SetText(Localization::GetText("AuctionNotSold"));
    // A time-out must not leave the keypad standing over the next bidder's turn.
    case EMessage::BeforePlayerPass: return _calc->CloseWithoutBet();
    default: return;
    }
}

void AuctionView::Update() {
    // The window check keeps Escape from reaching the keypad while another window is in front.
    if (App().Input().KeyDown(Key::Escape) && UI::IsAuctionWnd()) _calc->CloseWithoutBet();
}

void AuctionView::ShowLot(int landId) {
    const PropertyLand& land = LM().GetPropertyLand(landId);
    Find<Text>("TXT_Lot").SetText(land.Name());
    Find<Text>("TXT_LotPrice").SetText(GetFormattedText("AuctionBankPrice", GetFormatedPrice(land.LandCost())));
    const auto icon = Find<Image>("IMG_Lot");
    icon.SetSprite(EnumName(land.GetGroup().Type()));
    icon.SetColor(land.GetGroup().GetColor());

    _txtStanding.SetText(Localization::GetText("AuctionNoBids"));
    _calc->CloseWithoutBet();
    PutPanelsInBiddingOrder();
}

// Each panel goes to the end in turn, so the last one moved ends up last. With four players and
// PlayerInd() 2 the order becomes 2, 3, 0, 1.
void AuctionView::PutPanelsInBiddingOrder() {
    const auto& players = PM().Players();
    for (std::size_t turn = 0; turn < players.size(); ++turn)
        Find(players[(PM().PlayerInd() + turn) % players.size()]->ToString()).SetAsLastSibling();
}

} // namespace vc
