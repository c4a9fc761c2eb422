/*
 * Serves the attached properties from the state that the world keeps for the parent object. The
 * constructor looks for an application once, and each method that needs the world checks the
 * stored pointer, so that a scene without one still loads and answers with defaults. Calls that go
 * up the tree pass through the world's Deliver.
 */
#include "engine/qml/SceneAttached.h"

#include "engine/Component.h"
#include "engine/Markup.h"
#include "engine/qml/Variants.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Tree.h"
#include "engine/scene/World.h"

namespace vc {

SceneAttached::SceneAttached(QObject* object)
    : QObject(object), _world(Application::Current() ? &App().GetWorld() : nullptr) {
    if (_world) _world->StateOf(object).attached = this;
}

void SceneAttached::sendUpwards(const QString& name, const QVariant& argument) {
    if (!_world) return;
    const Application::Scope scope(_world->GetApplication());
    const SceneObject self = _world->Wrap(parent());
    // An argument left out is an invalid variant and is replaced by this object. An explicit null
    // is valid and goes on as an empty value.
    const Value value = argument.isValid() ? FromVariant(*_world, argument) : Value(self);
    const std::string wanted = name.toStdString();
    // The walk starts at the object itself and ends at the first component that accepts the call.
    // If none does, nothing is reported, unlike in Behaviour::send.
    for (SceneObject object = self; object; object = object.Parent())
        for (Component* component : object.Components())
            if (_world->Deliver(*component, wanted, value)) return;
}

QString SceneAttached::styled(const QString& markup) const {
    return QString::fromStdString(Markup::ToStyledText(markup.toStdString()));
}

bool SceneAttached::IsActive() const {
    return !_world || _world->StateOf(parent()).activeSelf;
}

void SceneAttached::SetActive(bool active) {
    if (!_world) return Tree::SetVisible(parent(), active);
    const Application::Scope scope(_world->GetApplication());
    _world->SetActive(parent(), active);
}

QString SceneAttached::Tag() const {
    return _world ? QString::fromStdString(_world->StateOf(parent()).tag) : QString();
}

void SceneAttached::SetTag(const QString& tag) {
    if (_world) _world->StateOf(parent()).tag = tag.toStdString();
}

bool SceneAttached::IsDrawn() const {
    return !_world || _world->GetApplication().IsDrawn();
}

bool SceneAttached::IsDrawnInSoftware() const {
    return IsDrawn() && Renderer::IsSoftware();
}

} // namespace vc
