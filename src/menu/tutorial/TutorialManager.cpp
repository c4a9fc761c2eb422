/*
 * Keeps the current tutorial page and announces each change with TutorialStateChanged, which the
 * tutorial window turns into a page or a close. Buttons and the Escape key all end in SetState(),
 * so the page, the saved flag and the message stay in step.
 */
#include "menu/tutorial/TutorialManager.h"

#include "core/windows/UI.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace vc {
namespace {

constexpr auto TutorialShownKey = "TutorialShown";

} // namespace

bool TutorialManager::TutorialShown() {
    return App().Prefs().GetInt(TutorialShownKey) == 1;
}

void TutorialManager::MarkTutorialShown() {
    App().Prefs().SetInt(TutorialShownKey, 1);
}

void TutorialManager::Start() {
    MenuBehaviour::Start();
    // Announced even when the tutorial was seen before, so listeners must expect Quit while no
    // tutorial is open.
    SetState(TutorialShown() ? EState::Quit : EState::Main);
}

void TutorialManager::Update() {
    if (UI::IsTutorialWnd() && App().Input().KeyDown(Key::Escape)) SetState(EState::Quit);
}

void TutorialManager::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::TutorialOpenBtnPressed: MarkTutorialShown(); return SetState(EState::Main);
    case EInteraction::TutorialNextBtnPressed: return Turn(+1);
    case EInteraction::TutorialPrevBtnPressed: return Turn(-1);
    case EInteraction::TutorialCloseBtnPressed: return SetState(EState::Quit);
    default: return;
    }
}

void TutorialManager::Turn(int pages) {
    // Relies on the order of EState: Main is 0, so going back from it gives -1 and is clamped to
    // Main, while TopBar + 1 is Quit and ends the tutorial.
    SetState(std::clamp(static_cast<EState>(static_cast<int>(_state) + pages), EState::Main, EState::Quit));
}

void TutorialManager::SetState(EState state) {
    // Covers closing, Escape and paging past the end alike.
    if (state == EState::Quit) MarkTutorialShown();
    _state = state;
    Messenger::Notify(EMessage::TutorialStateChanged, state);
}

} // namespace vc
