/*
 * Keeps the social login name from the messages and redraws both names whenever either of them, or
 * the language, changes. The language matters because the placeholder shown while _userName is
 * empty is a localized text.
 */
#include "menu/windows/PlayerWindowView.h"

#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "engine/Markup.h"
#include "engine/Utf8.h"

namespace vc {

void PlayerWindowView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::UserNameChanged: _userName = e.Data0.As<std::string>(); return ShowNames();
    case EMessage::FacebookLogOuted: _userName.clear(); return ShowNames();
    case EMessage::PlayerNameChanged:
    case EMessage::LanguageIndexChanged: return ShowNames();
    default: return;
    }
}

std::string PlayerWindowView::GetShortenUserName(const std::string& name) {
    // The limit counts characters, not bytes. A name of exactly Limit characters stays whole; a
    // longer one keeps its first Limit - 1 and gets three dots.
    constexpr int Limit = Constants::MenuMaxUserNameLength;
    return Utf8::Length(name) <= Limit ? name : Utf8::Substring(name, 0, Limit - 1) + "...";
}

void PlayerWindowView::ShowNames() {
    // The name is cut before it is neutralized, so the limit applies to the name itself.
    Find<Text>("TXT_UserName")
        .SetText(_userName.empty() ? Localization::GetText("User") : Markup::Neutralize(GetShortenUserName(_userName)));
    Find<Text>("TXT_Nickname").SetText(Markup::Neutralize(MenuSaveData::Settings::PlayerName()));
}

} // namespace vc
