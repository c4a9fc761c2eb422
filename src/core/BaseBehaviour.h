#pragma once

#include "core/Constants.h"
#include "core/bus/Messenger.h"
#include "core/utils/ExtensionMethods.h"
#include "engine/scene/Controls.h"

namespace vc {

class RootBase;
class WindowsManager;

/// The base of the game's components. It joins the bus on its first frame and leaves it when it is
/// destroyed, so an override of `Start` or `OnDestroy` calls the base's first.
class BaseBehaviour : public Component {
public:
    BaseBehaviour();

    void Start() override { SubscribeToEvents(); }
    void OnDestroy() override { UnsubscribeFromEvents(); }

    virtual void HandleOnAction(const GameEventArgs& /*e*/) {}
    virtual void HandleOnInteraction(const InteractionEventArgs& /*e*/) {}
    /// Scenes bind controls to this, passing the control.
    virtual void OnProcessUI(const SceneObject& /*control*/) {}

    Vector3 Position() const { return GetTransform().Position(); }
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
    void SetRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }

    static RootBase& Root();
    static WindowsManager& WM();

protected:
    /// A component that must hear the posts before its first frame calls this in `Awake`. It joins once.
    void SubscribeToEvents();
    void UnsubscribeFromEvents();

    /// `FindInTree` below this component's own object.
    template <class T = SceneObject> Found<T> Find(std::string_view name) const {
        return FindInTree<T>(GameObject(), name);
    }

private:
    Subscription _onAction, _onInteraction;
};

} // namespace vc
