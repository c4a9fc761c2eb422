/*
 * Wraps an animated object: Show fills in the text and colour and starts the "Shown" animation,
 * and Reset plays "Hidden".
 */
#pragma once

#include "core/utils/ColorUtils.h"
#include "core/utils/ExtensionMethods.h"
#include "core/utils/Utils.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Controls.h"

namespace vc {

/// A handle to a badge that flashes a change of money and fades again.
class MoneyBadge : public SceneObject {
public:
    MoneyBadge() = default;
    explicit MoneyBadge(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject& object) { return Animator::Matches(object); }

    void Show(int delta) const {
        const Text text = FindInTree<Text>(*this, "TXT_Delta");
        // The sign is written apart from the amount, so -50 becomes "-" and the price of 50. Zero
        // would look like a payment; PlayerStatusView filters it out beforehand.
        text.SetText((delta > 0 ? "+" : "-") + Utils::GetFormatedPrice(std::abs(delta)));
        text.SetColor(delta > 0 ? ColorUtils::MoneyRecieveColor : ColorUtils::MoneyPayColor);
        Animator(*this).Play("Shown");
    }

    void Reset() const { Animator(*this).Play("Hidden"); }
};

} // namespace vc
