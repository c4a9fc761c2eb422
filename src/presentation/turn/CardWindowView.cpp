/*
 * Fills the card window from the message that precedes a card and turns the close button or the
 * Escape key into a request to close it. The texts change once per card, while the close label is
 * rebuilt on each frame that the window is on show, since it may carry the seconds left.
 */
#include "presentation/turn/CardWindowView.h"

#include "core/localization/Localization.h"
#include "core/windows/UI.h"
#include "players/BoardPlayer.h"
#include "rules/cards/CardsManager.h"

#include <cmath>

namespace vc {

void CardWindowView::Awake() {
    _txtCardType = Find<Text>("TXT_Type");
    _txtCardDescription = Find<Text>("TXT_Description");
    _txtCloseCard = Find<Text>("TXT_CardClose");
}

void CardWindowView::Update() {
    if (App().Input().KeyDown(Key::Escape)) CloseCard();
    if (UI::IsCardWnd()) UpdateCloseLabel();
}

void CardWindowView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::BeforeCardOpened) SetInfo(e.Data0.As<std::string>(), e.Data1.As<std::string>());
}

void CardWindowView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_CardClose") CloseCard();
}

void CardWindowView::SetInfo(const std::string& type, const std::string& description) {
    Host().Set("deck", type);
    _txtCardType.SetText(Localization::GetText(type));
    // The description is shown as it comes, without the lookup that the type gets, so it must
    // arrive as finished text.
    _txtCardDescription.SetText(description);
}

void CardWindowView::UpdateCloseLabel() {
    std::string label = Localization::GetText("Close");
    // Rounded to the nearest second: 2.6 shows as (3), and anything under half a second as (0).
    if (IsMultiplayer() || CurPlayer().IsBot()) label += " (" + std::to_string(std::lround(CardM().Timer())) + ")";
    _txtCloseCard.SetText(label);
}

void CardWindowView::CloseCard() {
    // Escape is polled whichever window is on top, so without this test it would ask to close a
    // card from anywhere.
    if (UI::IsCardWnd()) Messenger::Notify(EInteraction::CloseCardBtnPressed);
}

} // namespace vc
