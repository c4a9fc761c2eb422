#include "rules/save/BoardSave.h"

#include "core/utils/DebugLog.h"
#include "engine/storage/Preferences.h"

namespace vc {

namespace {

// A saved game that fails authentication may have been written by another password over one that this password
// wrote and that was set aside then: the newest of those is this password's latest game, and takes its place again.
std::optional<std::string> BringBack() {
    const auto kept = App().Prefs().SetAsideEncryptedValues(Constants::BoardSaveData);
    if (kept.empty()) return std::nullopt;
    App().Prefs().SetEncrypted(Constants::BoardSaveData, kept.front());
    App().Log().Warning("The saved game cannot be read with this password, but one set aside before can: it takes the "
                        "place of the other, which is set aside in its turn.");
    return kept.front();
}

} // namespace

std::optional<BoardData> BoardSave::Load() {
    if (!App().Prefs().HasEncrypted(Constants::BoardSaveData)) return std::nullopt;
    auto text = App().Prefs().GetEncrypted(Constants::BoardSaveData);
    if (!text) text = BringBack();
    if (text && text->empty()) return std::nullopt;
    auto data = text ? BoardData::FromJson(*text) : std::nullopt;
    DebugLog::Warning(data ? "Board SaveData found and loaded."
                           : "Board SaveData corrupted. Creating default saveData and overwriting corrupted data.");
    if (data) return data;
    if (!text) {
        App().Log().Warning("The saved game fails authentication, and cannot be resumed.");
        return data;
    }
    // Kept before the next game is saved over it, and cleared, so that it is kept only once.
    App().Prefs().Atomically([] {
        App().Prefs().SetAsideEncrypted(Constants::BoardSaveData, "it is no possible game");
        App().Prefs().SetEncrypted(Constants::BoardSaveData, "");
    });
    App().Log().Warning("The saved game is no possible game, and cannot be resumed.");
    return data;
}

void BoardSave::Clear() {
    App().Prefs().SetEncrypted(Constants::BoardSaveData, "");
    DebugLog::Log("Board Data cleared");
}

void BoardSave::Write(const std::vector<std::string>& log) {
    for (; _linesInJson < log.size(); ++_linesInJson) {
        if (_linesInJson > 0) _logJson += ',';
        _logJson += BoardData::LineToJson(log[_linesInJson]);
    }
    // The log is the record's last field, and is captured empty.
    std::string text = BoardData::Capture().ToJson();
    text.insert(text.rfind(']'), _logJson);
    App().Prefs().SetEncrypted(Constants::BoardSaveData, text);
}

} // namespace vc
