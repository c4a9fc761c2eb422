#pragma once

#include "core/BoardView.h"

namespace vc {

class AbstractPlayer;
class CardInfoView;
class PropertyLand;

/// The card of a property, with a tab for its figures and one that leaves the view to its close-up.
/// All cards share the tab that was chosen last.
class LandCardView : public BoardView {
public:
    enum class EState { ViewInfo, View3d };

    void Start() override;
    void OnDisable() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void SetInfo(const PropertyLand& land);
    /// Shows no property; `player` is whose list that is, if anyone's.
    void ClearInfo(const AbstractPlayer* player = nullptr);
    void ChooseTab(EState tab);
    void UpdateStateGraphic() const;
    bool IsEmpty() const { return !_land; }
    bool ShowsPlayersList() const;

    /// In the order of `PropertyLand::EPropertyType`.
    std::vector<CardInfoView*> _cardViews;
    SceneObject _infoViewGo, _3DViewGo, _noPropertiesGo;
    const PropertyLand* _land = nullptr;
    const AbstractPlayer* _player = nullptr;
};

} // namespace vc
