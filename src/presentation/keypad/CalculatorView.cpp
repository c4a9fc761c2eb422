/*
 * Takes keys and typed text through SetMoneyValueStr, which keeps the Calculator's amount, the
 * formatted price and the input field in step.
 */
#include "presentation/keypad/CalculatorView.h"

#include "core/utils/Utils.h"
#include "presentation/keypad/Calculator.h"

#include <charconv>

namespace vc {
namespace {

constexpr std::string_view DigitPrefix = "BTN_N";

// The whole text must be a number that fits an int: "12a", an empty text and an overflow all give
// 0.
int ParseAmount(std::string_view text) {
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    return error == std::errc() && end == text.data() + text.size() ? amount : 0;
}

} // namespace

void CalculatorView::Awake() {
    _calc = GameObject().GetComponent<Calculator>();
    _inputMoney = Find<InputField>("INPUT_Money");
    _txtMoneyShow = Find<Text>("TXT_MoneyValueShow");
}

void CalculatorView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    const std::string text = _inputMoney.GetText();
    if (name == "BTN_Bet") return _calc->Confirm();
    if (name == "BTN_Exit") return _calc->CloseWithoutBet();
    if (name == "BTN_C") return SetMoneyValueStr("0");
    // Deleting the only digit leaves an empty text, which becomes 0.
    if (name == "BTN_Back") return SetMoneyValueStr(text.substr(0, text.size() - 1));
    if (name.starts_with(DigitPrefix)) SetMoneyValueStr(text + name.substr(DigitPrefix.size()));
}

void CalculatorView::SetMoneyValueStr(const std::string& text) {
    const int amount = ParseAmount(text);
    _calc->SetValue(amount);
    _txtMoneyShow.SetText(Utils::GetFormatedPrice(amount));
    // Also drops leading zeros: 5 typed after "0" makes "05", rewritten as "5". A text that
    // already matches is not written again.
    if (const auto digits = std::to_string(amount); digits != _inputMoney.GetText()) _inputMoney.SetText(digits);
}

} // namespace vc
