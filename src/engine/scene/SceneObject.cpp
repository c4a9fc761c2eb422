/*
 * Implements the handle through which C++ reads, changes, searches and calls the objects of a QML
 * scene. Copies of a handle share one ObjectState, whose object pointer tells whether the object
 * still exists. Methods reach it through State and Native, which throw for an unset or dead
 * handle, and leave activation, components and destruction to the World that the state names.
 * Properties, calls and signals go through Qt's meta-object system, with Value converted to and
 * from QVariant on the way.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Component.h"
#include "engine/qml/SignalRelay.h"
#include "engine/qml/Variants.h"
#include "engine/scene/Tree.h"
#include "engine/scene/World.h"

#include <QMetaMethod>
#include <QQmlProperty>
#include <QQuickItem>
#include <fmt/core.h>
#include <stdexcept>

namespace vc {
namespace {

// The message reads like: QQuickItem "Board" has no property "speed".
[[noreturn]] void ThrowMissing(const QObject& object, const char* what, const char* name) {
    throw std::invalid_argument(fmt::format("{} \"{}\" has no {} \"{}\"", object.metaObject()->className(),
                                            object.objectName().toStdString(), what, name));
}

/// The most derived match; a negative `parameterCount` takes any.
QMetaMethod FindMethod(const QObject& object, const char* name, int parameterCount) {
    const QMetaObject& type = *object.metaObject();
    // Qt numbers inherited methods first, so counting down meets the most derived type's methods
    // before those of its bases.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if ((parameterCount < 0 || method.parameterCount() == parameterCount) && method.name() == name) return method;
    }
    ThrowMissing(object, "function or signal", name);
}

/// The address of a call's argument or result, in the type that the method declares.
void* Slot(QVariant& value, QMetaType type) {
    // A parameter declared as QVariant takes the address of the variant itself, not of what it
    // holds.
    if (type == QMetaType::fromType<QVariant>()) return &value;
    if (type == QMetaType::fromType<void>()) return nullptr;
    // The callee reads or writes this memory as the declared type, so a value that cannot be
    // converted becomes a default one of that type. The still empty result gets its storage this
    // way too.
    if (!value.convert(type)) value = QVariant(type);
    return value.data();
}

// Plain items that only hold or place others cover nothing themselves, though they often fill the whole screen.
void Cover(const QQuickItem& item, QRectF clip, std::vector<Rect>& area) {
    // An item's visibility includes its ancestors', so nothing below a hidden item can show
    // either.
    if (!item.isVisible()) return;
    const QRectF bounds = item.mapRectToScene(item.boundingRect());
    // The clip is this call's own copy, so narrowing it affects the item and its descendants but
    // not its siblings. A clip from 0 to 100 and a clipping item from 50 to 150 leave 50 to 100.
    if (item.clip()) clip = clip.intersected(bounds);
    const bool shows = item.flags().testFlag(QQuickItem::ItemHasContents) ||
                       item.acceptedMouseButtons() != Qt::NoButton || item.acceptTouchEvents();
    if (const QRectF part = bounds.intersected(clip); shows && !part.isEmpty())
        area.push_back({static_cast<float>(part.x()), static_cast<float>(part.y()), static_cast<float>(part.width()),
                        static_cast<float>(part.height())});
    for (const QQuickItem* child : item.childItems()) Cover(*child, clip, area);
}

} // namespace

SceneObject::SceneObject(QObject* object) : SceneObject(App().GetWorld().Wrap(object)) {}

// False both for a handle that was never set and for one whose object has gone; State tells the
// two apart in its message.
SceneObject::operator bool() const {
    return _state && _state->object;
}

ObjectState& SceneObject::State() const {
    if (!*this) throw std::logic_error(_state ? "The scene object has been destroyed" : "The scene object is not set");
    return *_state;
}

QObject& SceneObject::Native() const {
    return *State().object;
}

std::string SceneObject::Name() const {
    return Native().objectName().toStdString();
}

void SceneObject::SetName(std::string_view name) const {
    Native().setObjectName(QString::fromUtf8(name));
}

std::string SceneObject::Tag() const {
    return State().tag;
}

Transform SceneObject::GetTransform() const {
    return Transform(*this);
}

bool SceneObject::ActiveSelf() const {
    return State().activeSelf;
}

// ActiveSelf is the object's own flag; this also depends on its ancestors, so the world works it
// out.
bool SceneObject::ActiveInHierarchy() const {
    return State().world->IsActiveInHierarchy(&Native());
}

void SceneObject::SetActive(bool active) const {
    State().world->SetActive(&Native(), active);
}

bool SceneObject::IsVisible() const {
    return Tree::IsVisible(&Native());
}

std::vector<Rect> SceneObject::ScreenArea() const {
    const auto* item = qobject_cast<const QQuickItem*>(&Native());
    if (!item) return {Everywhere};
    std::vector<Rect> area;
    Cover(*item, {Everywhere.x, Everywhere.y, Everywhere.width, Everywhere.height}, area);
    return area;
}

SceneObject SceneObject::Parent() const {
    return State().world->Wrap(Tree::Parent(&Native()));
}

// An empty parent throws before anything moves. Refresh has to follow the move, so that it sees
// the new ancestors.
void SceneObject::SetParent(const SceneObject& parent) const {
    Tree::SetParent(&Native(), &parent.Native());
    State().world->Refresh(&Native());
}

std::vector<SceneObject> SceneObject::Children() const {
    std::vector<SceneObject> children;
    for (QObject* child : Tree::Children(&Native())) children.push_back(State().world->Wrap(child));
    return children;
}

// Counts in the order of Tree::Children, from 0.
int SceneObject::SiblingIndex() const {
    return static_cast<int>(Tree::Children(Tree::Parent(&Native())).indexOf(&Native()));
}

void SceneObject::SetSiblingIndex(int index) const {
    Tree::SetSiblingIndex(&Native(), index);
}

// Relies on an index beyond the end counting as the last place.
void SceneObject::SetAsLastSibling() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::Search(EMatch match, std::string_view text,
                         const std::function<bool(const SceneObject&)>& visit) const {
    World& world = *State().world;
    const QString wanted = QString::fromUtf8(text);
    const auto matches = [&](QObject* object) {
        switch (match) {
        case EMatch::Name: return object->objectName() == wanted;
        case EMatch::Substring: return object->objectName().contains(wanted);
        // An object may have no state yet, and then it matches no tag.
        case EMatch::Tag: return world.FindState(object) && world.FindState(object)->tag == text;
        default: return true;
        }
    };
    // Only matches are wrapped and visited. An object that does not match gives false, which lets
    // the walk go on.
    Tree::Walk(&Native(), [&](QObject* object) { return matches(object) && visit(world.Wrap(object)); });
}

bool SceneObject::Has(const char* property) const {
    return Native().metaObject()->indexOfProperty(property) >= 0;
}

Value SceneObject::GetValue(const char* property) const {
    const QMetaObject& type = *Native().metaObject();
    const int index = type.indexOfProperty(property);
    if (index < 0) ThrowMissing(Native(), "property", property);
    return FromVariant(*State().world, type.property(index).read(&Native()));
}

void SceneObject::Set(const char* property, const Value& value) const {
    // Through QQmlProperty, which also ends a binding that would otherwise undo the write.
    if (!QQmlProperty::write(&Native(), QString::fromLatin1(property), ToVariant(value)))
        ThrowMissing(Native(), "writable property of that type", property);
}

Value SceneObject::Call(const char* function) const {
    return Call(function, {});
}

// The number of arguments selects the overload and must fit exactly, while their types are
// converted to the declared ones.
Value SceneObject::Call(const char* function, const std::vector<Value>& arguments) const {
    // Fetched before the call: if the function destroys this object, State would throw when the
    // result is converted.
    World& world = *State().world;
    const QMetaMethod method = FindMethod(Native(), function, static_cast<int>(arguments.size()));
    // Sized once, because `addresses` points into it and growth would move the values. The result
    // comes first: two arguments make three values, with the arguments at 1 and 2.
    std::vector<QVariant> values(arguments.size() + 1);
    std::vector<void*> addresses{Slot(values[0], method.returnMetaType())};
    for (int i = 0; i < method.parameterCount(); ++i)
        addresses.push_back(Slot(values[i + 1] = ToVariant(arguments[i]), method.parameterMetaType(i)));
    // Qt expects the result's address first and then one for each parameter, and checks no types
    // here; Slot has already matched them.
    QMetaObject::metacall(&Native(), QMetaObject::InvokeMetaMethod, method.methodIndex(), addresses.data());
    return FromVariant(world, values[0]);
}

void SceneObject::Connect(const char* signal, const Component& owner, std::function<void()> handler) const {
    Application& application = State().world->GetApplication();
    // The handler may run long after this call, so it enters the object's own application first.
    // It holds `owner` by reference, so it must stay inside WhileAlive.
    auto* relay = new SignalRelay(&Native(), owner.WhileAlive([&application, &owner, handler = std::move(handler)] {
        const Application::Scope scope(application);
        application.Guard(&owner, handler);
    }));
    // Any parameter count will do for the signal: the relay's slot takes none, so Qt drops the
    // signal's arguments.
    QObject::connect(&Native(), FindMethod(Native(), signal, -1), relay, FindMethod(*relay, "relay", 0));
}

// Adoption comes before the list is read, so that newly adopted components are in it. The returned
// pointers own nothing, but the list is a copy and may be walked while components are added.
std::vector<Component*> SceneObject::Components() const {
    State().world->AdoptAnnounced();
    std::vector<Component*> components;
    for (const auto& component : State().components) components.push_back(component.get());
    return components;
}

std::vector<Component*> SceneObject::ComponentsInChildren() const {
    State().world->AdoptAnnounced();
    return State().world->ComponentsBelow(&Native());
}

void SceneObject::Attach(std::unique_ptr<Component> component) const {
    State().world->Attach(&Native(), std::move(component));
}

// Unlike the other changes, this one accepts an empty handle and does nothing, so destroying an
// object that has gone is no error.
void SceneObject::Destroy() const {
    if (*this) State().world->Destroy(&Native());
}

void SceneObject::KeepAcrossScenes() const {
    SetParent(State().world->Wrap(&State().world->KeptLayer()));
}

// The type named is the one looked for inside the value: As<int> on a text reports double, since
// numbers are held as double.
void Value::ThrowNotA(const std::type_info& type) {
    throw std::invalid_argument("A value from the scene is not a " + TypeName(type));
}

} // namespace vc
