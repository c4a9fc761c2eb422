#pragma once

#include "core/BoardView.h"
#include "players/trade/TradeManager.h"

namespace vc {

class Calculator;

/// The trade window as a whole. It follows the trade's phase with its buttons and its line of guidance, and holds what
/// the two panels share.
class TradeWindowView : public BoardView {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

    Calculator& Calc() const { return *_calc; }
    /// The parent of an item while it is dragged.
    const SceneObject& DragContainerGo() const { return _dragContainerGo; }
    /// A person at this device holds the trade and may change it.
    static bool CanEdit();

private:
    void Update() override;
    void ShowMoveTime() const;
    void OnBackKey();
    void ShowState(TradeManager::EState state);
    static bool ShowsDealButtons(TradeManager::EState state);
    static std::string Guidance(TradeManager::EState state);

    Calculator* _calc = nullptr;
    SceneObject _dragContainerGo;
    Button _btnCancel;
    Subscription _phases;
};

} // namespace vc
