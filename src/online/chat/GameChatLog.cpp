/*
 * Adds each sent chat message to the log and counts those that arrive while the panel is closed.
 * Opening the panel wide sets the count back to 0, and views learn of changes through
 * OnMessegesCountChanged.
 */
#include "online/chat/GameChatLog.h"

#include "core/localization/LocalizationManager.h"
#include "engine/Utf8.h"

namespace vc {

void GameChatLog::HandleOnAction(const GameEventArgs& e) {
    if (e.Message != EMessage::ChatMessageSent) return;
    AddInfo(e.Data0.As<std::string>());
    if (State() == EState::Closed) SetNewMessegesCount(_newMessegesCount + 1);
}

void GameChatLog::SetState(EState state) {
    if (state == EState::WideOpened) SetNewMessegesCount(0);
    Log::SetState(state);
}

Log::Lines GameChatLog::StripStringWrapWords(const std::string& text, int maxChars) const {
    const int length = Utf8::Length(text);
    // The first line is lengthened by the number of tag characters. With maxChars 20 and a text of
    // 45 characters, 15 of them in tags, it takes 20 + 45 - 30 = 35, and the second line takes the
    // last 10.
    const int firstLength = maxChars + length - GetStringLengthWithoutTags(text);
    Lines lines{Utf8::Substring(text, 0, firstLength)};
    for (int start = firstLength; start < length; start += maxChars)
        lines.push_back(Utf8::Substring(text, start, maxChars));
    return lines;
}

int GameChatLog::GetMaxStrLength() const {
    return LocalizationManager::Instance().IsEnglish() ? Constants::GameChatMaxStrLengthEng
                                                       : Constants::GameChatMaxStrLengthRus;
}

void GameChatLog::SetNewMessegesCount(int count) {
    // The new count is stored before the event is raised, and setting the same count again raises
    // nothing.
    if (std::exchange(_newMessegesCount, count) != count) OnMessegesCountChanged.Raise(count);
}

} // namespace vc
