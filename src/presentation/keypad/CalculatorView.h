#pragma once

#include "core/BoardView.h"

namespace vc {

class Calculator;

/// The keys and the display of the `Calculator` on the same object.
class CalculatorView : public BoardView {
public:
    void Awake() override;
    void OnEnable() override { SetMoneyValueStr("0"); }
    void OnButtonClick(const Button& button) override;
    void OnInputFieldValueChanged(const InputField& input) override { SetMoneyValueStr(input.GetText()); }

private:
    /// Anything that is not a number counts as 0.
    void SetMoneyValueStr(const std::string& text);

    Calculator* _calc = nullptr;
    InputField _inputMoney;
    Text _txtMoneyShow;
};

} // namespace vc
