/*
 * Answers a row's questions from its live player, so the row itself stores only the loss number
 * and the player must outlive it.
 */
#include "rules/results/ResultData.h"

#include "core/windows/UI.h"
#include "engine/Markup.h"
#include "players/PlayersManager.h"
#include "players/ShortName.h"
#include "rules/results/GameOverManager.h"

namespace vc {

int ResultData::ID() const {
    return _player.ID();
}

Color ResultData::GetColor() const {
    return _player.GetColor();
}

// Changes at once with the player's money, while the ranking follows only at the next sort.
int ResultData::Money() const {
    return _player.Money();
}

const std::string& ResultData::Name() const {
    return _player.Name();
}

std::string ResultData::PainedName() const {
    return _player.PainedName();
}

std::string ResultData::ShortenName() const {
    const std::string name = Markup::Neutralize(Name());
    // The window is asked too, because `IsGameOver` is still false while `GameOver` is being
    // handled.
    if (!UI::IsGameOverWnd() && !GOM().IsGameOver()) return ShortName::ForPanels(name, PM().InitialPlayersCount());
    constexpr int Room = Constants::PlayerMinShortenNameSymbolsCount;
    // A name of exactly `Room` symbols goes through `Cut` as well.
    return Utf8::Length(name) < Room ? name : ShortName::Cut(name, Room);
}

bool ResultData::IsMine() const {
    return _player.IsLocalPlayer();
}

bool ResultData::IsBot() const {
    return _player.IsBot();
}

} // namespace vc
