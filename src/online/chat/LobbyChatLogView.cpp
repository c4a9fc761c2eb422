#include "online/chat/LobbyChatLogView.h"

#include "online/chat/ChatInputFocus.h"

namespace vc {

void LobbyChatLogView::Start() {
    ChangeableMessageLogView::Start();
    _animator.SetTrigger("OpenFromClosed");
}

void LobbyChatLogView::OnButtonClick(const Button& button) {
    ChangeableMessageLogView::OnButtonClick(button);
    if (button.Name() == "BTN_LogUp" || button.Name() == "BTN_LogDown")
        GiveChatInputTheKeys(Find("INPT_Chat"), _log->State() == Log::EState::WideOpened);
    if (button.Name() == "BTN_Send") Send();
}

void LobbyChatLogView::Send() {
    const auto input = Find<InputField>("INPT_Chat");
    // Only the text: the service puts the sender's name on it. An empty line still goes, and shows who is here.
    Messenger::Notify(EInteraction::SendLobbyChatMessageBtnPressed, input.GetText());
    input.SetText("");
}

} // namespace vc
