/*
 * Reduces the saved board and the saved profile to one word each and prints both when either
 * differs from the last print. A message only sets a flag; the store is read later, in AfterFrame,
 * so several messages between two calls cost one look.
 */
#include "sim/StoreWitness.h"

#include "core/Constants.h"
#include "core/profile/GameProgress.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"
#include "rules/save/BoardData.h"

#include <fmt/format.h>

namespace vc {
namespace {

/// "none", "unreadable" or a digest of the record's text.
std::string Describe(const char* key, const std::function<bool(const std::string&)>& loads) {
    if (!App().Prefs().HasEncrypted(key)) return "none";
    const auto text = App().Prefs().GetEncrypted(key);
    if (!text) return "unreadable";
    if (text->empty()) return "none";
    return loads(*text) ? fmt::format("{:016x}", std::hash<std::string>()(*text)) : "unreadable";
}

std::string DescribeBoard() {
    return Describe(Constants::BoardSaveData,
                    [](const std::string& text) { return BoardData::FromJson(text).has_value(); });
}

std::string DescribeProfile() {
    // This loader reports a bad record by throwing, unlike the board's, which returns an empty
    // optional.
    return Describe(Constants::SaveData, [](const std::string& text) {
        try {
            GameProgress::FromJson(text);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
}

} // namespace

StoreWitness::StoreWitness()
    : _messages(Messenger::OnAction().Subscribe([this](const GameEventArgs&) { _posted = true; })) {
    // Has to come before the first Print, which reads encrypted records. Print also fills _board,
    // from which _foundGame is then worked out.
    App().Prefs().Unlock(App().Settings().Get("PlayerData", "Pa"), App().Settings().Get("PlayerData", "Sa"));
    Print("found");
    _foundGame = _board != "none" && _board != "unreadable";
}

void StoreWitness::AfterFrame() {
    if (std::exchange(_posted, false)) Print("stored");
}

void StoreWitness::Print(const char* label) {
    std::string board = DescribeBoard(), profile = DescribeProfile();
    if (board == _board && profile == _profile) return;
    fmt::print("{} board={} profile={}\n", label, board, profile);
    // The process may be killed at any moment after this.
    std::fflush(stdout);
    // Remembered only after printing, as the next comparison is with what was last printed.
    _board = std::move(board);
    _profile = std::move(profile);
}

} // namespace vc
