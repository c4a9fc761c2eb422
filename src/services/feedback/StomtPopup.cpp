/*
 * Drives a feedback popup over the current scene. Show captures the screen and opens it, typing
 * and the wish or like buttons keep the message, counter and post button in step, and Post takes a
 * copy of the input, closes the popup and sends in the background. Hide clears the message, the
 * screenshot and the typing flag, so each opening after it starts afresh.
 */
#include "services/feedback/StomtPopup.h"

#include "core/localization/Localization.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "engine/ScreenCapture.h"
#include "engine/Utf8.h"
#include "platform/Sheet.h"
#include "platform/feedback/FeedbackClient.h"

namespace vc {
namespace {

constexpr float GoBackDelay = 0.35f;

FeedbackClient& Client() {
    return App().Service<FeedbackClient>();
}

std::string StartText(bool isWish) {
    return Localization::GetText(isWish ? "IWish" : "ILike") + " ";
}

} // namespace

void StomtPopup::Awake() {
    _popup = Find("Popup");
    _message = Find<InputField>("INPUT_Message");
    _withScreenshot = Find<Slider>("SLDR_Screenshot");
    // Called by the scene. From here on RefreshStartText may put the opening words into an empty
    // field.
    Expose("BeginTyping", [this] {
        _hasStartedTyping = true;
        RefreshStartText();
    });
    // Escape is polled ahead of the frame and taken, so that it closes the popup and is not also
    // handled by something else.
    _beforeFrame = App().BeforeFrame.Subscribe([this] { TakeEscape(); });
    StartRoutine(LoadTargetImage());
}

void StomtPopup::OnButtonClick(const Button& button) {
    const auto name = button.Name();
    if (name == "BTN_Wish" || name == "BTN_Like") SetWish(name == "BTN_Wish");
    if (name == "BTN_Post" && Utils::IsValidInput(_message.GetText())) StartRoutine(Post());
    if (name == "BTN_ClosePopup") Hide();
}

void StomtPopup::Update() {
    if (App().Input().KeyDown(Key::F1)) _popup.ActiveSelf() ? Hide() : Show();
    if (_popup.ActiveSelf()) Find("TXT_PopupError").SetActive(Client().HasNetworkError());
}

void StomtPopup::TakeEscape() {
    if (_popup.ActiveSelf() && App().Input().TakeKey(Key::Escape)) Hide();
}

void StomtPopup::Show() {
    // Captured before the popup is activated, so that the popup is not in the picture. A failed
    // capture leaves the string empty.
    _screenshot = CaptureScreen().value_or("");
    Find<Text>("TXT_TargetName").SetText(Client().TargetName());
    _withScreenshot.SetValue(1);
    _popup.SetActive(true);
    SetWish(true);
}

void StomtPopup::Hide() {
    // Clearing the text afterwards cannot set the flag again, because CheckMessage sets it only
    // for text that is not empty.
    _hasStartedTyping = false;
    _screenshot.clear();
    _message.SetText("");
    _popup.SetActive(false);
}

void StomtPopup::SetWish(bool isWish) {
    _isWish = isWish;
    Host().Set("wish", isWish);
    CheckMessage();
    RefreshStartText();
}

void StomtPopup::CheckMessage() {
    const auto text = _message.GetText();
    _hasStartedTyping |= !text.empty();
    // Counted in characters, not bytes. A text of 125 characters gives -5, is cut to the first
    // 120, and the counter shows 0 rather than a negative number.
    const int remaining = CharLimit - Utf8::Length(text);
    if (remaining < 0) _message.SetText(Utf8::Substring(text, 0, CharLimit));
    Find<Text>("TXT_CharactersLeft").SetText(std::to_string(std::max(remaining, 0)));
    Find<Button>("BTN_Post").SetInteractable(Utils::IsValidInput(text));
}

void StomtPopup::RefreshStartText() const {
    const auto text = _message.GetText();
    // Only an empty field or the untouched opening of the other kind is replaced. Once the player
    // has added words of their own, switching between wish and like leaves the text alone.
    if (_hasStartedTyping && (text.empty() || text == StartText(!_isWish))) _message.SetText(StartText(_isWish));
}

Routine StomtPopup::Post() {
    // The item must be built before Hide, which clears both the message and the screenshot.
    const FeedbackClient::Item item{!_isWish, _message.GetText(), _withScreenshot.GetValue() == 1 ? _screenshot : ""};
    Hide();
    WM().GoBackDelayed(GoBackDelay);
    const bool isSent = co_await Client().Post(item);
    // The popup is closed by now, so a failure has to be reported on a sheet.
    if (!isSent) Sheet::Notice("FeedbackConnectionProblem");
}

Routine StomtPopup::LoadTargetImage() {
    const auto picture = co_await Client().LoadTargetImage();
    if (picture) Host().Set("targetPicture", picture->Url());
}

} // namespace vc
