#include "core/profile/ProgressNotice.h"

#include "core/utils/ExtensionMethods.h"
#include "engine/storage/Preferences.h"

namespace vc {
namespace {

/// Long enough to read twice.
constexpr float ShownSeconds = 8;

struct Told {
    bool told = false;
};

} // namespace

void ProgressNotice::Awake() {
    _notice = FindInTree(GameObject(), "Notice");
}

void ProgressNotice::Update() {
    bool& told = App().State<Told>().told;
    if (told || App().Prefs().IsStoring()) return;
    told = true;
    StartRoutine(Show());
}

// In real time, so that a paused game does not keep it on screen.
Routine ProgressNotice::Show() {
    _notice.SetActive(true);
    co_await WaitForRealSeconds(ShownSeconds);
    _notice.SetActive(false);
}

} // namespace vc
