#pragma once

#include "engine/Component.h"

namespace vc {

/// For a component of which there is one for the whole run: the first stays across scenes, later ones go at once.
template <class T> class KeptInstance {
public:
    /// Null until the first menu has loaded.
    static T* Instance() { return App().State<Kept>().instance; }

protected:
    /// For `Awake`.
    static void KeepFirst(T& component) {
        if (Instance()) {
            component.SetEnabled(false);
            component.GameObject().Destroy();
            return;
        }
        App().State<Kept>().instance = &component;
        component.GameObject().KeepAcrossScenes();
    }

private:
    struct Kept {
        T* instance = nullptr;
    };
};

} // namespace vc
