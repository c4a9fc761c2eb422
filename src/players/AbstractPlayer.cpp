/*
 * Gives players and the bank their shared ways of showing a name and colour, both built on the
 * GetColorString of the subclass.
 */
#include "players/AbstractPlayer.h"

#include "core/utils/ColorUtils.h"
#include "engine/Markup.h"
#include "rules/LogLine.h"
#include "rules/board/Group.h"

namespace vc {

std::string AbstractPlayer::PainedName() const {
    // The name is neutralized before it is painted, so that markup typed into it does not act as
    // markup.
    return Painted(GetColorString(), Markup::Neutralize(_name));
}

std::string AbstractPlayer::PainedNameWithBrackets() const {
    return Painted(GetColorString(), "(" + Markup::Neutralize(_name) + ")");
}

Color AbstractPlayer::GetColor() const {
    return ColorUtils::HexToColor32(GetColorString());
}

int AbstractPlayer::CalcOwnedLandsInGroup(const Group& group) const {
    // The bank does own squares, but they never count as its holdings in a group.
    return IsBank() ? 0 : group.GetOwnPropertiesCount(*this);
}

} // namespace vc
