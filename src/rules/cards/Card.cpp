/*
 * Builds a card's text from its face and runs the face's effect, followed by a log entry.
 */
#include "rules/cards/Card.h"

#include "core/localization/Localization.h"
#include "core/utils/Utils.h"
#include "engine/EnumName.h"
#include "players/BoardPlayer.h"

namespace vc {

std::string Card::CardType() const {
    return std::string(EnumName(_cardType));
}

std::string Card::Description() const {
    std::vector<std::string> amounts;
    for (const int amount : _face.amounts) amounts.push_back(Utils::GetFormatedPrice(amount));
    return Localization::Format(Localization::GetText(_face.textKey), amounts);
}

void Card::Execute() const {
    _face.effect();
    // The name is read after the effect has run, so it is that of whoever is current by then.
    SetLogInfo(Localization::GetFormattedText("PlayerHasGotCard", CurPlayer().PainedName()) + " " + Description());
}

} // namespace vc
