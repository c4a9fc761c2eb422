/*
 * Opens the offer by a timer if a sale is running at that moment, and closes it by timer, button
 * or `NoSales`.
 */
#include "presentation/overlay/OfferView.h"

#include "core/profile/MenuSaveData.h"
#include "engine/scene/Animator.h"

namespace vc {

void OfferView::Awake() {
    Invoke(TIME_OPEN_OFFER, [this] { ViewOffer(); });
}

void OfferView::HandleOnAction(const GameEventArgs& e) {
    // `_closing` runs only while the offer is open, so at other times the message must not trigger
    // the closing animation.
    if (e.Message == EMessage::NoSales && _closing.IsRunning()) Close();
}

void OfferView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_OfferClose") Close();
}

void OfferView::ViewOffer() {
    if (!MenuSaveData::SpecialOffer::Sale()) return;
    Find("Dialog").SetActive(true);
    Animator(GameObject()).SetTrigger("Open");
    _closing = Invoke(TIME_CLOSE_OFFER, [this] { Close(); });
}

void OfferView::Close() {
    _closing.Cancel();
    Animator(GameObject()).SetTrigger("Close");
}

} // namespace vc
