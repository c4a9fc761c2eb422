#include "core/windows/LoadingAnim.h"

#include "core/utils/ExtensionMethods.h"
#include "engine/scene/Controls.h"

namespace vc {

void LoadingAnim::Start() {
    StartRoutine(CycleDots());
}

// In real time: the board is left from a frozen pause.
Routine LoadingAnim::CycleDots() {
    constexpr float Interval = 0.4f;
    constexpr int MaxDots = 3;
    const Text dots = FindInTree<Text>(GameObject(), "TXT_Dots");
    for (int count = 0;; count = (count + 1) % (MaxDots + 1)) {
        dots.SetText(std::string(count, '.'));
        co_await WaitForRealSeconds(Interval);
    }
}

} // namespace vc
