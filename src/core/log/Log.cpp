/*
 * Wraps each message into lines, stores them and reports them through OnAdded. GroupWords first
 * cuts the message into pieces that must stay whole, then StripStringWrapWords packs these into
 * lines by their length without tags.
 */
#include "core/log/Log.h"

#include "core/localization/LocalizationManager.h"
#include "engine/Utf8.h"

namespace vc {
namespace {

/// The words of a text, with those inside one colour span joined into a group.
Log::Lines GroupWords(std::string_view text) {
    Log::Lines groups;
    bool inSpan = false;
    for (const std::string_view word : Utf8::Split(text, " ")) {
        if (inSpan)
            groups.back().append(" ").append(word);
        else
            groups.emplace_back(word);
        // Opening is tested before closing, so a word that holds both leaves the span closed.
        if (word.find("<c") != word.npos) inSpan = true;
        if (word.find("</") != word.npos) inSpan = false;
    }
    return groups;
}

} // namespace

void Log::Start() {
    BaseBehaviour::Start();
    InitData();
    InitState();
}

void Log::SetState(EState state) {
    if (IsState(state)) _state = state;
}

int Log::GetMaxStrLength() const {
    return LocalizationManager::Instance().IsEnglish() ? Constants::LogInfoMaxStrLengthEng
                                                       : Constants::LogInfoMaxStrLengthRus;
}

void Log::AddInfo(const std::string& info) {
    _splitData = StripStringWrapWords(info, GetMaxStrLength());
    for (const std::string& line : _splitData)
        if (!line.empty()) _list.push_back(line);
    // Raised after the list has grown, since LogView reads its size in the handler.
    OnAdded.Raise(_splitData);
}

int Log::GetStringLengthWithoutTags(std::string_view text) {
    std::string visible;
    bool inTag = false;
    // Going byte by byte works for UTF-8, where neither bracket can occur inside a longer
    // character.
    for (const char byte : text) {
        if (byte == '<' || byte == '>')
            inTag = byte == '<';
        else if (!inTag)
            visible += byte;
    }
    return Utf8::Length(visible);
}

Log::Lines Log::StripStringWrapWords(const std::string& text, int maxChars) const {
    Lines lines;
    for (std::string& group : GroupWords(text)) {
        // With maxChars 10, "Pay the rent now" gives "Pay the", as 7 + 4 is over 10, and then
        // "rent now".
        if (lines.empty() || GetStringLengthWithoutTags(lines.back()) + GetStringLengthWithoutTags(group) > maxChars)
            lines.push_back(std::move(group));
        else
            lines.back().append(" ").append(group);
    }
    return lines;
}

} // namespace vc
