#pragma once

#include "harness/GameRig.h"

namespace vc {

class BoardRig;
struct BoardData;

/// A walk through the game that saves a picture at each stop, and notes what is wrong with it.
class Tour {
public:
    struct Settings {
        std::string folder;
        int languageIndex = 0;
        Vector2 size{1920, 1080};
    };

    explicit Tour(Settings settings) : _settings(std::move(settings)) {}

    /// Ends the running game, if any, and starts one in the tour's window and language.
    GameRig& Start(GameRig::Options options = {});
    /// The same, straight into a game that goes on from this record.
    BoardRig& StartBoard(const BoardData& save, GameRig::Options options = {});
    void Stop();

    /// Waits for the window to open, and saves it under the name of its state: "TradeWindow", or
    /// "TradeWindow-keypad" with a suffix. Another window on top is a failure.
    void Shot(UI::EState expected, std::string_view suffix = {});
    /// Saves the screen as it is, at once.
    void Snapshot(const std::string& name);

    void Fail(std::string problem) { _problems.push_back(std::move(problem)); }
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    GameRig::Options WithSettings(GameRig::Options options) const;

    Settings _settings;
    std::unique_ptr<GameRig> _game;
    std::vector<std::string> _problems;
};

} // namespace vc
