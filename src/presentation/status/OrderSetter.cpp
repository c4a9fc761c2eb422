/*
 * Moves each player's child to the end in turn, which leaves them in the order of PM().Players().
 */
#include "presentation/status/OrderSetter.h"

#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"

namespace vc {

void OrderSetter::HandleOnAction(const GameEventArgs& e) {
    if (e.Message != EMessage::BoardGameStarted) return;
    for (const BoardPlayer* player : PM().Players()) Find(player->ToString()).SetAsLastSibling();
}

} // namespace vc
