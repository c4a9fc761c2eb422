#pragma once

#include "engine/scene/SceneObject.h"

namespace vc {

class StateAnimator;

/// A handle to the `StateAnimator` that is declared directly inside a scene object.
class Animator : public SceneObject {
public:
    Animator() = default;
    explicit Animator(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject& object);

    void SetBool(std::string_view parameter, bool value) const;
    bool GetBool(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value) const;
    int GetInteger(std::string_view parameter) const;
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view trigger) const;

    /// Enters a state, whatever the transitions say.
    void Play(std::string_view state) const;
    std::string StateName() const;
    /// 0 to 1 through the current state.
    float NormalizedTime() const;

    bool IsEnabled() const;
    void SetEnabled(bool enabled) const;

private:
    StateAnimator& Machine() const;
};

} // namespace vc
