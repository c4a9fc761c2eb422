#include "core/windows/LoadingAnim.h"

#include "core/utils/ExtensionMethods.h"

namespace vc {

void LoadingAnim::Awake() {
    _dots = FindInTree<Text>(GameObject(), "TXT_Dots");
}

// Only while shown: a closed loading window would otherwise lay out its text again and again for the whole game.
void LoadingAnim::OnEnable() {
    StartRoutine(CycleDots());
}

void LoadingAnim::OnDisable() {
    StopAllRoutines();
}

// In real time: the board is left from a frozen pause.
Routine LoadingAnim::CycleDots() {
    constexpr float Interval = 0.4f;
    constexpr int MaxDots = 3;
    for (int count = 0;; count = (count + 1) % (MaxDots + 1)) {
        _dots.SetText(std::string(count, '.'));
        co_await WaitForRealSeconds(Interval);
    }
}

} // namespace vc
