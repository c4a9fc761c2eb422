#pragma once

#include "core/log/Log.h"

namespace vc {

/// The lines of an online game's chat, and how many messages came while its panel was closed.
class GameChatLog : public Log {
public:
    void Awake() override { SubscribeToEvents(); }
    void HandleOnAction(const GameEventArgs& e) override;
    void SetState(EState state) override;

    /// Cuts by characters. The tags all count towards the first line, because they surround the sender's name.
    Lines StripStringWrapWords(const std::string& text, int maxChars) const override;

    int NewMessegesCount() const { return _newMessegesCount; }
    Event<int> OnMessegesCountChanged;

private:
    void InitState() override { SetState(EState::Closed); }
    int GetMaxStrLength() const override;
    void SetNewMessegesCount(int count);

    int _newMessegesCount = 0;
};

} // namespace vc
