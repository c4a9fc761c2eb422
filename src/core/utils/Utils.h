#pragma once

// Small operations that every part of the game shares.

#include "engine/Component.h"

#include <initializer_list>

namespace vc::Utils {

/// The currency glyph.
std::string CurrencySymbol();
/// The game's one way of showing money: the amount followed by the currency glyph.
std::string GetFormatedPrice(int money);
/// "Player", or its translation, followed by four random digits.
std::string GetRandomPlayerName(bool isLocalized);
/// Whether the text has anything but white space.
bool IsValidInput(std::string_view text);
/// The game's page in the store.
std::string AppUrl();

void FreezeTime();
void UnFreezeTime();

inline const SceneObject& ObjectOf(const SceneObject& object) {
    return object;
}

inline const SceneObject& ObjectOf(const Component* component) {
    return component->GameObject();
}

// For a list of scene objects or of components, or for `{a, b, c}`.
template <class List = std::initializer_list<SceneObject>>
void SetSceneObjectsActiveState(bool state, const List& list) {
    for (const auto& element : list) ObjectOf(element).SetActive(state);
}

template <class List = std::initializer_list<SceneObject>> void ActivateSceneObjects(const List& list) {
    SetSceneObjectsActiveState(true, list);
}

template <class List = std::initializer_list<SceneObject>> void DeactivateSceneObjects(const List& list) {
    SetSceneObjectsActiveState(false, list);
}

} // namespace vc::Utils
