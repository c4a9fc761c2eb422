#include "online/chat/LobbyChatLogView.h"

#include "online/NickName.h"
#include "online/chat/ChatInputFocus.h"
#include "online/chat/ChatLine.h"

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
    Messenger::Notify(EInteraction::SendLobbyChatMessageBtnPressed, ComposeChatLine(NickName(), input.GetText()));
    input.SetText("");
}

} // namespace vc
