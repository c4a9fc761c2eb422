#pragma once

#include "harness/GameRig.h"
#include "players/PlayersManager.h"
#include "rules/board/LandsManager.h"
#include "rules/cards/CardsManager.h"
#include "rules/save/BoardData.h"

namespace vc {

/// A game on one device that has just started, with short cuts for setting up a position and playing from it. The
/// short cuts act on the current application, which is the rig made last.
///
/// Seats are written as one letter each: "H" a person, "B" a computer player, "-" nobody. "H-B" seats Blue and Green.
class BoardRig : public GameRig, public BoardShortcuts {
public:
    struct NewGame {
        std::string seats = "HH";
        int startMoney = Constants::PlayerMoneyStartValue;
    };

    /// Everybody on the start square with the usual money, moving in the order of the seats.
    static BoardData Opening(std::string_view seats);

    /// Starts from `Opening`, which makes it a resumed game.
    explicit BoardRig(std::string_view seats = "HH", Options options = Defaults());
    /// Resumes this record.
    explicit BoardRig(const BoardData& save, Options options = Defaults());
    /// Resumes what an earlier rig has stored.
    explicit BoardRig(std::shared_ptr<Preferences> store, Options options = Defaults());
    /// As from the menu, so the seed decides the move order.
    explicit BoardRig(const NewGame& game, Options options = Defaults());

    /// A lost player too.
    static BoardPlayer& Player(int id);
    static PropertyLand& Property(int id) { return LM().GetPropertyLand(id); }
    /// What a square's label shows.
    static std::string PriceLabel(int id);
    /// The lines posted to the game log since the last call, without their colours.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }

    // Setting up: no money changes hands.
    static void Give(int playerId, const std::vector<int>& landIds);
    static void SetLevel(int landId, int level);
    static void Place(int playerId, int landId);
    static void Jail(int playerId, int failedAttempts = 0);
    /// Puts the card with this number on top of its deck.
    static void Stack(Deck& deck, int card);

    // Playing, for the current player. Each returns once the token has come to rest; a card is left open.
    /// A real throw that shows these faces.
    void Roll(int first, int second);
    /// Stands the token three squares before the square, and rolls a three.
    void LandOn(int landId);
    void CloseCard();
    void EndTurn();
    /// Raises an error if the move never ends.
    void FinishMove();

private:
    static Options Defaults() { return {}; }
    void StartGame();

    std::vector<std::string> _log;
    Subscription _logLines;
};

} // namespace vc
