/*
 * Runs the feedback window: Send posts the text in a coroutine, and Refresh derives the character
 * counter and the send button from the text and the sending flag. Whatever changes either of those
 * must be followed by a Refresh.
 */
#include "services/feedback/FeedbackWindowView.h"

#include "core/utils/Utils.h"
#include "core/windows/UI.h"
#include "core/windows/WindowsManager.h"
#include "engine/Utf8.h"
#include "platform/feedback/FeedbackClient.h"

#include <fmt/format.h>

namespace vc {

void FeedbackWindowView::Awake() {
    _wish = Find<InputField>("INPT_IWish");
    _connectionProblem = Find("TXT_ConnectionProblem");
}

void FeedbackWindowView::OnEnable() {
    _connectionProblem.SetActive(false);
    _wish.SetText("");
    Refresh();
}

void FeedbackWindowView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_Send") StartRoutine(Send());
}

Routine FeedbackWindowView::Send() {
    // Set before Refresh, which then disables the button, so the same wish cannot be sent twice
    // while the reply is awaited. Reopening the window does not reset the flag, so the button
    // stays disabled until the reply arrives.
    _isSending = true;
    _connectionProblem.SetActive(false);
    Refresh();
    const FeedbackClient::Item wish{.IsPositive = false, .Text = _wish.GetText()};
    const bool isSent = co_await App().Service<FeedbackClient>().Post(wish);
    _isSending = false;
    _connectionProblem.SetActive(!isSent);
    Refresh();
    if (!isSent) co_return;
    Messenger::Notify(EMessage::FeedbackSent);
    // The player may have moved on during the wait, and going back would then leave some other
    // window.
    if (UI::State() == UI::EState::FeedbackWindow) WM().GoBack();
}

void FeedbackWindowView::Refresh() const {
    const auto text = _wish.GetText();
    Find<Text>("TXT_IWishCharacterLimit")
        .SetText(fmt::format("{}/{}", Utf8::Length(text), _wish.Get<int>("maximumLength")));
    Find<Button>("BTN_Send").SetInteractable(!_isSending && Utils::IsValidInput(text));
}

} // namespace vc
