#pragma once

// Lookups in an object's subtree: depth first, the object itself first, inactive objects included.
// `T` is `SceneObject`, a handle such as `Text`, or a component class, which is found as a pointer.
// Finding nothing is an error that names what was looked for, unless `required` is false.

#include "engine/Component.h"

namespace vc {

template <class T> using Found = std::conditional_t<std::is_base_of_v<SceneObject, T>, T, T*>;

namespace detail {

[[noreturn]] void ThrowNotFound(std::string type, const SceneObject& parent, SceneObject::EMatch match,
                                std::string_view text);

template <class T> Found<T> Cast(const SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return object;
    else if constexpr (std::is_base_of_v<SceneObject, T>)
        return T::Matches(object) ? T(object) : T();
    else
        return object.GetComponent<T>();
}

template <class T>
Found<T> FindFirst(const SceneObject& parent, SceneObject::EMatch match, std::string_view text, bool required) {
    Found<T> found{};
    parent.Search(match, text, [&](const SceneObject& object) { return static_cast<bool>(found = Cast<T>(object)); });
    if (!found && required) ThrowNotFound(TypeName(typeid(T)), parent, match, text);
    return found;
}

template <class T>
std::vector<Found<T>> FindEvery(const SceneObject& parent, SceneObject::EMatch match, std::string_view text,
                                bool required) {
    std::vector<Found<T>> all;
    parent.Search(match, text, [&](const SceneObject& object) {
        if (Found<T> found = Cast<T>(object)) all.push_back(found);
        return false;
    });
    if (all.empty() && required) ThrowNotFound(TypeName(typeid(T)) + "[]", parent, match, text);
    return all;
}

} // namespace detail

template <class T = SceneObject>
auto FindInTree(const SceneObject& parent, std::string_view name, bool required = true) {
    return detail::FindFirst<T>(parent, SceneObject::EMatch::Name, name, required);
}

template <class T = SceneObject>
auto FindInTreeWithSubstring(const SceneObject& parent, std::string_view text, bool required = true) {
    return detail::FindFirst<T>(parent, SceneObject::EMatch::Substring, text, required);
}

template <class T = SceneObject>
auto FindInTreeWithTag(const SceneObject& parent, std::string_view tag, bool required = true) {
    return detail::FindFirst<T>(parent, SceneObject::EMatch::Tag, tag, required);
}

template <class T = SceneObject>
auto FindAllInTree(const SceneObject& parent, std::string_view name, bool required = true) {
    return detail::FindEvery<T>(parent, SceneObject::EMatch::Name, name, required);
}

template <class T = SceneObject>
auto FindAllInTreeWithSubstring(const SceneObject& parent, std::string_view text, bool required = true) {
    return detail::FindEvery<T>(parent, SceneObject::EMatch::Substring, text, required);
}

template <class T = SceneObject>
auto FindAllInTreeWithTag(const SceneObject& parent, std::string_view tag, bool required = true) {
    return detail::FindEvery<T>(parent, SceneObject::EMatch::Tag, tag, required);
}

/// Shuffles a list in place with the application's random source.
template <class List> List& Randomize(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[App().Rng().Range(i, count)]);
    return list;
}

} // namespace vc
