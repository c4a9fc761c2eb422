#include "online/chat/GameChatLogView.h"

#include "core/network/Network.h"
#include "core/windows/UI.h"
#include "engine/PlainText.h"
#include "online/chat/ChatInputFocus.h"
#include "online/chat/GameChatLog.h"
#include "players/PlayersManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace vc {

void GameChatLogView::Awake() {
    if (!IsMultiplayer()) return GameObject().SetActive(false);
    LogView::Awake();
    _input = Find<InputField>("INPT_Chat");
    _onUnread = GameObject().GetComponent<GameChatLog>()->OnMessegesCountChanged.Subscribe(
        [this](int count) { ShowUnread(count); });
    ShowUnread(0);
}

// The overlay that holds the panel comes back with the board.
void GameChatLogView::OnEnable() {
    GiveTheKeysIfWide();
}

// A window that hides the overlay is up: what is typed now is not meant for the hidden input.
void GameChatLogView::OnDisable() {
    if (_input) GiveChatInputTheKeys(_input, false);
}

// Every change of the top window takes the keys from whatever had them, and online the top window changes at each
// roll and landing of whoever moves, on every device. The panel hears of it after the one that takes them, since it
// joins the bus on its first frame. Were they not given back, what its writer types next would go nowhere.
void GameChatLogView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::UIStateChanged && IsActiveAndEnabled()) GiveTheKeysIfWide();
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
    GiveTheKeysIfWide();
}

// Under a window that dims the board, such as the pause window, the panel is out of reach, and so must its keys be:
// Return would send, unseen, what was typed there.
void GameChatLogView::GiveTheKeysIfWide() const {
    const bool isInReach = UI::IsMainBoardWnd() || UI::IsTurnWnd() || UI::IsCardWnd();
    if (_log) GiveChatInputTheKeys(_input, isInReach && _log->State() == Log::EState::WideOpened);
}

void GameChatLogView::Send() {
    if (_input.GetText().empty()) return;
    // Among all players, because one who has lost may still watch and talk.
    const auto& players = PM().AllPlayers();
    const auto sender =
        std::ranges::find_if(players, [](auto* player) { return player->IsHuman() && player->IsLocalPlayer(); });
    // A line that cannot go stays in the input, so that its writer sees that it has not gone.
    if (sender == players.end()) return NotSent("this device has no player in the game yet");
    if (!Network::Instance().client.IsInRoom()) return NotSent("the game is no longer in its room");
    // Only the text: every device puts the name of the player whose owner sent it in front.
    const auto typed = PlainText::Flattened(_input.GetText());
    _input.SetText("");
    Messenger::Notify(EInteraction::SendGameChatMessageBtnPressed, typed);
}

void GameChatLogView::NotSent(std::string_view why) {
    App().Log().Warning(fmt::format("The chat line was not sent, as {}.", why));
}

} // namespace vc
