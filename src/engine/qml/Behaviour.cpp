#include "engine/qml/Behaviour.h"

#include "engine/Component.h"
#include "engine/qml/Variants.h"
#include "engine/scene/World.h"

namespace vc {

// The owner is taken now, because some types hand their children on to an inner object. Without an
// application the scene is only being looked at, and gets no components.
void Behaviour::classBegin() {
    _owner = parent();
    if (!Application::Current()) return;
    _world = &App().GetWorld();
    _world->Announce(*this);
}

// The root of a type that is derived in QML has no parent yet when it begins.
void Behaviour::componentComplete() {
    if (!_owner) _owner = parent();
    _isComplete = true;
}

void Behaviour::send(const QString& name, const QVariant& argument) {
    if (!_world) return;
    const Application::Scope scope(_world->GetApplication());
    const SceneObject self = _world->Wrap(this);
    for (Component* component : _world->Wrap(_owner).Components()) {
        if (component->_host != self) continue;
        const bool delivered = _world->Deliver(*component, name.toStdString(), FromVariant(*_world, argument));
        // What a component exposes in `Awake` is not there before it.
        if (!delivered && component->_stage == Component::EStage::Started)
            App().Log().Error(Type() + " exposes nothing named " + name.toStdString());
    }
}

} // namespace vc
