#pragma once

#include "core/BaseBehaviour.h"

namespace vc {

/// The base of all views. A control of the kit reports to the nearest view at or above it, or to the
/// one that its `view` property names; the handlers tell controls apart by name or by handle.
class ViewBase : public BaseBehaviour {
public:
    ViewBase();

    virtual void OnButtonClick(const Button& /*button*/) {}
    virtual void OnInputFieldValueChanged(const InputField& /*input*/) {}
    virtual void OnInputFieldEndEdit(const InputField& /*input*/) {}
    virtual void OnToggleValueChanged(const Toggle& /*toggle*/) {}
    virtual void OnDropdownValueChanged(const Dropdown& /*dropdown*/) {}
    virtual void OnSliderValueChanged(const Slider& /*slider*/) {}
    virtual void OnScrollRectValueChanged(const ScrollRect& /*scroll*/) {}

    // For a list of handles, or for `{a, b, c}`. Objects that are no controls are skipped.
    template <class List = std::initializer_list<SceneObject>> static void ActivateInteractions(const List& controls) {
        for (const SceneObject& control : controls) SetInteractable(control, true);
    }
    template <class List = std::initializer_list<SceneObject>>
    static void DeactivateInteractions(const List& controls) {
        for (const SceneObject& control : controls) SetInteractable(control, false);
    }

private:
    static void SetInteractable(const SceneObject& control, bool interactable);
};

} // namespace vc
