#pragma once

#include "core/BoardShortcuts.h"
#include "core/log/LogView.h"

namespace vc {

/// The chat panel of an online game: a button with a badge of unread messages, which opens the lines and an input.
class GameChatLogView : public LogView, BoardShortcuts {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void ShowUnread(int count);
    void SwitchTo(Log::EState state, std::string_view trigger);
    void GiveTheKeysIfWide() const;
    void Send();
    static void NotSent(std::string_view why);

    InputField _input;
    Subscription _onUnread;
};

} // namespace vc
