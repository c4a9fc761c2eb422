#include "online/chat/GameChatLogView.h"

#include "online/chat/ChatInputFocus.h"
#include "online/chat/ChatLine.h"
#include "online/chat/GameChatLog.h"
#include "players/PlayersManager.h"

#include <algorithm>

namespace vc {

void GameChatLogView::Awake() {
    if (!IsMultiplayer()) return GameObject().SetActive(false);
    LogView::Awake();
    _onUnread = GameObject().GetComponent<GameChatLog>()->OnMessegesCountChanged.Subscribe(
        [this](int count) { ShowUnread(count); });
    ShowUnread(0);
}

void GameChatLogView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_ChatOpen") SwitchTo(Log::EState::WideOpened, "OpenWide");
    if (button.Name() == "BTN_ChatClose") SwitchTo(Log::EState::Closed, "Close");
    if (button.Name() == "BTN_Send") Send();
}

void GameChatLogView::ShowUnread(int count) {
    Find<Text>("TXT_NewMessages").SetText(std::to_string(count));
    Find("IMG_Messages").SetActive(count != 0);
}

void GameChatLogView::SwitchTo(Log::EState state, std::string_view trigger) {
    if (_log->State() != state) _animator.SetTrigger(trigger);
    _log->SetState(state);
    RefillIfWideOpened();
    GiveChatInputTheKeys(Find("INPT_Chat"), state == Log::EState::WideOpened);
}

void GameChatLogView::Send() {
    const auto input = Find<InputField>("INPT_Chat");
    // Among all players, because one who has lost may still watch and talk.
    const auto& players = PM().AllPlayers();
    const auto sender =
        std::ranges::find_if(players, [](auto* player) { return player->IsHuman() && player->IsLocalPlayer(); });
    if (input.GetText().empty() || sender == players.end()) return;
    const auto line = ComposeChatLine((*sender)->PainedName(), input.GetText());
    input.SetText("");
    Messenger::Notify(EInteraction::SendGameChatMessageBtnPressed, line);
}

} // namespace vc
