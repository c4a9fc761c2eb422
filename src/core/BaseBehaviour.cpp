/*
 * Links a component to its scene's controls and to the message bus, passing what arrives from
 * either to virtual methods that derived components override.
 */
#include "core/BaseBehaviour.h"

#include "core/roots/RootBase.h"

namespace vc {

BaseBehaviour::BaseBehaviour() {
    Expose<SceneObject>("OnProcessUI", [this](const SceneObject& control) { OnProcessUI(control); });
}

RootBase& BaseBehaviour::Root() {
    return RootBase::Instance();
}

WindowsManager& BaseBehaviour::WM() {
    return Registered(Root().windowsManager, "WindowsManager");
}

void BaseBehaviour::SubscribeToEvents() {
    // A component that joined in `Awake` comes here again from `Start`. One subscription can
    // answer for both, as they are made and cancelled together.
    if (_onAction) return;
    _onAction = Messenger::OnAction().Subscribe([this](const GameEventArgs& e) { HandleOnAction(e); });
    _onInteraction =
        Messenger::OnInteraction().Subscribe([this](const InteractionEventArgs& e) { HandleOnInteraction(e); });
}

void BaseBehaviour::UnsubscribeFromEvents() {
    _onAction.Cancel();
    _onInteraction.Cancel();
}

} // namespace vc
