/*
 * Connects named control events to virtual handlers, so a derived view only overrides the ones it
 * needs. The constructor exposes them all.
 */
#include "core/ViewBase.h"

namespace vc {

ViewBase::ViewBase() {
    // Control is deduced from the handler's parameter. Calling through a pointer to a virtual
    // member still reaches the derived override, although binding happens in the base constructor.
    const auto bind = [this]<class Control>(std::string_view name, void (ViewBase::*handler)(const Control&)) {
        Expose<Control>(name, [this, handler](const Control& control) { (this->*handler)(control); });
    };
    bind("OnButtonClick", &ViewBase::OnButtonClick);
    bind("OnInputFieldValueChanged", &ViewBase::OnInputFieldValueChanged);
    bind("OnInputFieldEndEdit", &ViewBase::OnInputFieldEndEdit);
    bind("OnToggleValueChanged", &ViewBase::OnToggleValueChanged);
    bind("OnDropdownValueChanged", &ViewBase::OnDropdownValueChanged);
    bind("OnSliderValueChanged", &ViewBase::OnSliderValueChanged);
    bind("OnScrollRectValueChanged", &ViewBase::OnScrollRectValueChanged);
}

void ViewBase::SetInteractable(const SceneObject& control, bool interactable) {
    if (Selectable::Matches(control)) Selectable(control).SetInteractable(interactable);
}

} // namespace vc
