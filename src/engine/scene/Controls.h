#pragma once

// Typed handles to the controls of scenes/controls/. Each needs only the QML properties that it
// names, so any object that has them, a 3D one too, can stand behind a handle.

#include "engine/scene/SceneObject.h"

namespace vc {

/// Needs `text`, or `caption` if it shows markup.
class Text : public SceneObject {
public:
    Text() = default;
    explicit Text(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject& object) { return object.Has("text") || object.Has("caption"); }

    std::string GetText() const { return Get<std::string>(Property()); }
    void SetText(std::string_view text) const { Set(Property(), text); }
    Color GetColor() const { return Get<Color>("color"); }
    void SetColor(Color color) const { Set("color", color); }
    int FontSize() const { return Get<int>("size"); }
    void SetFontSize(int size) const { Set("size", size); }

private:
    const char* Property() const { return Has("caption") ? "caption" : "text"; }
};

/// Needs whichever of `color`, `sprite` (the name of an icon or a look) and `fillAmount` is used.
class Image : public SceneObject {
public:
    Image() = default;
    explicit Image(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject&) { return true; }

    Color GetColor() const { return Get<Color>("color"); }
    void SetColor(Color color) const { Set("color", color); }
    std::string Sprite() const { return Get<std::string>("sprite"); }
    void SetSprite(std::string_view sprite) const { Set("sprite", sprite); }
    float FillAmount() const { return Get<float>("fillAmount"); }
    void SetFillAmount(float amount) const { Set("fillAmount", Clamp01(amount)); }
};

/// Any control; needs `interactable`.
class Selectable : public SceneObject {
public:
    Selectable() = default;
    explicit Selectable(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject& object) { return object.Has("interactable"); }

    bool Interactable() const { return Get<bool>("interactable"); }
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    /// Whether a person could use the control now: it is shown, and neither it nor its window is inert.
    bool IsUsable() const { return IsVisible() && Get<bool>("enabled"); }
};

class Button : public Selectable {
public:
    using Selectable::Selectable;
    static bool Matches(const SceneObject& object) { return Selectable::Matches(object) && object.Has("autoRepeat"); }

    void OnClick(const Component& owner, std::function<void()> handler) const {
        Connect("clicked", owner, std::move(handler));
    }
};

class Toggle : public Button {
public:
    using Button::Button;

    bool IsOn() const { return Get<bool>("checked"); }
    void SetOn(bool on) const { Set("checked", on); }
};

/// A slider or a two-position switch. It reports every change of its value, those made here too.
class Slider : public Selectable {
public:
    using Selectable::Selectable;
    static bool Matches(const SceneObject& object) { return object.Has("maxValue"); }

    float GetValue() const { return Get<float>("value"); }
    /// Held within the slider's range.
    void SetValue(float value) const { Call("setValue", {value}); }
    float MinValue() const { return Get<float>("minValue"); }
    void SetMinValue(float value) const { Set("minValue", value); }
    float MaxValue() const { return Get<float>("maxValue"); }
    void SetMaxValue(float value) const { Set("maxValue", value); }

    void OnValueChanged(const Component& owner, std::function<void()> handler) const {
        Connect("valueChanged", owner, std::move(handler));
    }
};

class Dropdown : public Selectable {
public:
    using Selectable::Selectable;
    static bool Matches(const SceneObject& object) { return object.Has("options"); }

    int GetValue() const { return Get<int>("value"); }
    void SetValue(int index) const { Set("value", index); }
    void Hide() const { Set("expanded", false); }
};

class InputField : public Selectable {
public:
    using Selectable::Selectable;
    static bool Matches(const SceneObject& object) { return object.Has("placeholderKey"); }

    std::string GetText() const { return Get<std::string>("text"); }
    void SetText(std::string_view text) const { Set("text", text); }
    /// "correct", "incorrect" or "disabled".
    std::string Sprite() const { return Get<std::string>("sprite"); }
    void SetSprite(std::string_view sprite) const { Set("sprite", sprite); }
};

class ScrollRect : public SceneObject {
public:
    ScrollRect() = default;
    explicit ScrollRect(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject& object) { return object.Has("scrollable"); }

    void SetScrollable(bool scrollable) const { Set("scrollable", scrollable); }
    /// 1 is the top and 0 the bottom.
    void SetVerticalNormalizedPosition(float position) const { Call("scrollTo", {1 - Clamp01(position)}); }
    void ScrollToStart() const { Call("scrollTo", {0}); }
};

/// A recycling list whose last entry is at the bottom.
class LoopScroll : public SceneObject {
public:
    LoopScroll() = default;
    explicit LoopScroll(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject& object) { return object.Has("totalCount"); }

    int TotalCount() const { return Get<int>("totalCount"); }
    void SetTotalCount(int count) const { Set("totalCount", count); }
    /// 0 when the last entry shows, and ever further below 0 as the list is scrolled back.
    float ContentPosition() const { return Get<float>("contentPosition"); }
    /// Shows the last entries.
    void RefillCells() const { Call("refill"); }
};

/// An item seen as the group of all that is below it.
class CanvasGroup : public SceneObject {
public:
    explicit CanvasGroup(const SceneObject& object) : SceneObject(object) {}

    void SetInteractable(bool interactable) const { Set("enabled", interactable); }
    void SetOpacity(float opacity) const { Set("opacity", opacity); }
};

} // namespace vc
