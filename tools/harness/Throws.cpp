/*
 * Finds dice throws for wanted faces by simulating random ones until a throw comes to rest on them
 * in that order.
 */
#include "harness/Throws.h"

#include "rules/dice/RollDiceManager.h"

#include <stdexcept>

namespace vc {

ThrowValues ThrowShowing(int first, int second) {
    if (std::min(first, second) < 1 || std::max(first, second) > 6) throw std::out_of_range("A die shows 1 to 6");
    // The fixed seed makes the same faces give the same throw each time.
    for (Random random(1);;) {
        ThrowValues values = CalcRollValues(0.7f, random);
        DiceThrow dice(values);
        while (!dice.Result()) dice.Step();
        if (*dice.Result() == DiceFaces{first, second}) return values;
    }
}

void PrepareRoll(int first, int second) {
    RollDiceManager::Instance().PrepareThrow(ThrowShowing(first, second));
}

} // namespace vc
