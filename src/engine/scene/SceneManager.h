#pragma once

#include "engine/Event.h"
#include "engine/scene/SceneObject.h"

namespace vc {

class SceneLibrary;
class World;

/// A scene on its way in.
struct SceneLoad {
    /// Where `progress` stops while the activation is held back.
    static constexpr float Ready = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Loads the scenes (scenes/<name>.qml) and makes objects from templates (scenes/templates/<path>.qml).
class SceneManager {
public:
    using Preparation = std::function<void(const SceneObject&)>;

    SceneManager(SceneLibrary& library, World& world) : _library(library), _world(world) {}

    /// Returns at once; the scene replaces the current one at the start of a later frame.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    bool IsLoading() const { return _load != nullptr; }
    const std::string& ActiveName() const { return _activeName; }
    const SceneObject& Root() const { return _root; }

    /// Makes an object, named after its template unless that names it. Without a parent, an item goes
    /// under the scene's root and a node into its 3D view. `prepare` runs before the components wake.
    SceneObject Instantiate(std::string_view path, const SceneObject& parent = {}, const Preparation& prepare = {});

    /// Waits for the scene that is being compiled in the background, if there is one.
    void FinishCompiling();
    void BeginFrame();

    /// After a new scene's components have woken.
    Event<> OnSceneLoaded;

private:
    void Activate();

    SceneLibrary& _library;
    World& _world;
    std::shared_ptr<SceneLoad> _load;
    std::string _activeName;
    SceneObject _root;
    /// Until the memory freed while the new scene was first drawn is given back.
    int _settlingFrames = 0;
};

} // namespace vc
