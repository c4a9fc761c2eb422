/*
 * Opens a dialog on the overlay and closes it once an answer is accepted. Answers from the
 * template, from Escape and from code all meet in Answer, where the handler may refuse and keep
 * the sheet open. Opening and closing both tell the input which screen area changed.
 */
#include "platform/Sheet.h"

namespace vc {

Sheet& Sheet::Open(const std::string& name, const Properties& properties, Handler handler) {
    const auto object = App().Scenes().Instantiate("Sheets/" + name, App().Overlay(), [&](const SceneObject& made) {
        for (const auto& [property, value] : properties) made.Set(property, value);
    });
    App().SetFocus({});
    App().Input().TopChanged(object.ScreenArea());
    return object.AddComponent<Sheet>(std::move(handler));
}

void Sheet::Notice(const char* key) {
    Open("NoticeSheet", {{"messageKey", key}});
}

void Sheet::Awake() {
    Expose<std::string>("Answer", [this](const std::string& answer) { Answer(answer); });
    Expose("GoBack", [this] { Answer(Cancel); });
    _beforeFrame = App().BeforeFrame.Subscribe([this] { TakeEscape(); });
}

void Sheet::Answer(const std::string& answer) {
    // A closed sheet is inactive, so a second answer never reaches the handler.
    if (!IsActiveAndEnabled() || (_handler && !_handler(GameObject(), answer))) return;
    // Taken while the sheet still shows.
    const std::vector<Rect> area = GameObject().ScreenArea();
    GameObject().SetActive(false);
    GameObject().Destroy();
    App().Input().TopChanged(area);
}

// Before any component's Update, so that the scene below does not go back as well.
void Sheet::TakeEscape() {
    // Only the last child of the overlay takes Escape, so stacked sheets close one at a time.
    const bool isOnTop = App().Overlay().Children().back() == GameObject();
    if (isOnTop && App().Input().TakeKey(Key::Escape)) Answer(Cancel);
}

} // namespace vc
