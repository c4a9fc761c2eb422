#pragma once

#include "core/MenuBehaviour.h"

namespace vc {

/// Keeps the tutorial's page, and whether the player has seen or skipped it.
class TutorialManager : public MenuBehaviour {
public:
    /// The pages; `Quit` closes the tutorial.
    enum class EState { Main, Land, Player, Trade, Auction, Upgrade, Mortgage, EndTurn, TopBar, Quit };

    static bool TutorialShown();
    static void MarkTutorialShown();

    void Start() override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

private:
    void Update() override;
    void SetState(EState state);
    void Turn(int pages);

    EState _state = EState::Main;
};

} // namespace vc
