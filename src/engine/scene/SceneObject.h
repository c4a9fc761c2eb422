#pragma once

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class QObject;

namespace vc {

class Component;
class Transform;
class Value;
struct ObjectState;

/// A handle to an item or a 3D node of a scene. It is cheap to copy and tests false once the object
/// is gone; any other use of an empty handle raises an error.
class SceneObject {
public:
    enum class EMatch { Any, Name, Substring, Tag };

    SceneObject() = default;
    /// For the engine and its hosts; game code finds objects by name.
    explicit SceneObject(QObject* object);
    QObject& Native() const;

    explicit operator bool() const;
    friend bool operator==(const SceneObject& a, const SceneObject& b) { return a._state == b._state; }

    std::string Name() const;
    void SetName(std::string_view name) const;
    std::string Tag() const;
    Transform GetTransform() const;

    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    /// Shows or hides the object, and wakes, enables or disables the components below it.
    void SetActive(bool active) const;
    /// Whether the object is on screen, as far as its own and its ancestors' `visible` go.
    bool IsVisible() const;
    /// The parts of the screen that the object's shown items cover, each drawn or pressable one, as far as clipping
    /// lets them show. The whole screen for an object that is no item, whose place on it is not known.
    std::vector<Rect> ScreenArea() const;

    SceneObject Parent() const;
    /// Keeps the local placement, and makes the object the last child.
    void SetParent(const SceneObject& parent) const;
    std::vector<SceneObject> Children() const;
    int SiblingIndex() const;
    /// An index beyond the ends counts as the nearest end.
    void SetSiblingIndex(int index) const;
    void SetAsLastSibling() const;
    /// Visits the matches in this subtree, depth first and inactive ones too, until `visit` returns true.
    void Search(EMatch match, std::string_view text, const std::function<bool(const SceneObject&)>& visit) const;

    // The object's QML properties and functions. A name that it lacks is an error.
    bool Has(const char* property) const;
    template <class T> T Get(const char* property) const;
    void Set(const char* property, const Value& value) const;
    // Two overloads, not a default argument: `Value` is still incomplete here, and clang rejects an
    // empty list of it.
    Value Call(const char* function) const;
    Value Call(const char* function, const std::vector<Value>& arguments) const;
    /// Calls `handler` whenever the object emits `signal`, for as long as `owner` lives.
    void Connect(const char* signal, const Component& owner, std::function<void()> handler) const;

    std::vector<Component*> Components() const;
    template <class T> T* GetComponent() const;
    /// Looks at this object first, then upwards.
    template <class T> T* GetComponentInParent() const;
    /// This object's too, inactive ones too, in tree order.
    template <class T> std::vector<T*> GetComponentsInChildren() const;
    /// The component wakes at once if the object is active.
    template <class T, class... Args> T& AddComponent(Args&&... args) const;

    /// Takes effect at the end of the frame.
    void Destroy() const;
    /// Moves the object out of its scene, so that it outlives it.
    void KeepAcrossScenes() const;

private:
    friend class World;
    explicit SceneObject(std::shared_ptr<ObjectState> state) : _state(std::move(state)) {}

    ObjectState& State() const;
    Value GetValue(const char* property) const;
    std::vector<Component*> ComponentsInChildren() const;
    void Attach(std::unique_ptr<Component> component) const;

    std::shared_ptr<ObjectState> _state;
};

/// What passes between C++ and QML.
class Value {
public:
    using List = std::vector<Value>;
    using Variant =
        std::variant<std::monostate, bool, double, std::string, Color, Vector2, Vector3, Quaternion, SceneObject, List>;

    Value() = default;
    template <class T> Value(const T& value) {
        if constexpr (!std::is_same_v<T, bool> && (std::is_arithmetic_v<T> || std::is_enum_v<T>))
            _value = static_cast<double>(value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            _value = std::string(value);
        else if constexpr (std::is_base_of_v<SceneObject, T>)
            _value = SceneObject(value);
        else if constexpr (requires { value.begin(); })
            _value = List(value.begin(), value.end());
        else
            _value = value;
    }

    /// A value of another kind is an error; an empty one gives an empty handle or list.
    template <class T> T As() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (std::is_base_of_v<SceneObject, T>) {
            return IsEmpty() ? T() : T(Exactly<SceneObject>());
        } else if constexpr (!std::is_same_v<T, bool> && (std::is_arithmetic_v<T> || std::is_enum_v<T>)) {
            return static_cast<T>(Exactly<double>());
        } else if constexpr (requires(T list) { list.emplace_back(); }) {
            T list;
            if (IsEmpty()) return list;
            for (const Value& item : Exactly<List>()) list.push_back(item.As<typename T::value_type>());
            return list;
        } else {
            return Exactly<T>();
        }
    }

    bool IsEmpty() const { return _value.index() == 0; }
    const Variant& Held() const { return _value; }

private:
    template <class T> const T& Exactly() const {
        if (const T* value = std::get_if<T>(&_value)) return *value;
        ThrowNotA(typeid(T));
    }
    [[noreturn]] static void ThrowNotA(const std::type_info& type);

    Variant _value;
};

template <class T> T SceneObject::Get(const char* property) const {
    return GetValue(property).As<T>();
}

template <class T> T* SceneObject::GetComponent() const {
    for (Component* component : Components())
        if (auto* match = dynamic_cast<T*>(component)) return match;
    return nullptr;
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (SceneObject object = *this; object; object = object.Parent())
        if (T* match = object.GetComponent<T>()) return match;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren() const {
    std::vector<T*> matches;
    for (Component* component : ComponentsInChildren())
        if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    return matches;
}

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) const {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

} // namespace vc
