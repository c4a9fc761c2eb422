#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

class DeltaView;
class LandMenuView;
class LandTopBarView;

/// Hands out the pieces that the land window and the player window both have, keeps the controls tagged
/// "RollBlocked" inert while a roll or a move runs, and tells the scene which window is on top.
class UiManager : public BoardBehaviour {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// The player window's while that is on top, else the land window's.
    LandTopBarView& ActiveTopBarView() const;
    LandMenuView& ActiveLandMenuView() const;
    /// The owner that the active top bar shows; null when it has shown none.
    BoardPlayer* ActiveTopBarPlayer() const;
    /// Whether the land window is on top, waiting for the choice between purchase and auction.
    bool NeedCloseLandMenu() const;
    /// A player's money badge in the top bar; an error when there is none.
    DeltaView& GetDeltaView(int playerId) const;

private:
    struct LandViews {
        LandTopBarView* topBar = nullptr;
        LandMenuView* menu = nullptr;
    };

    LandViews FindLandViews(std::string_view window) const;
    const LandViews& ActiveViews() const;
    void OnUIStateChanged();
    void SetRollBlocked(bool blocked) const;

    LandViews _landWindow, _playerWindow;
    std::vector<Selectable> _blockedSelectables;
    std::vector<DeltaView*> _deltaViews;
};

} // namespace vc
