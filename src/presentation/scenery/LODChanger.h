#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Shows one of an object's levels of detail: the finest while the game runs smoothly, else the one that suits the
/// camera's distance.
///
/// Settings: `lodGos`, the levels from the finest; `distances`, beyond which the next level takes over;
/// `deactivateAtDistance`, from which nothing shows, not even `renderer`, the part common to all levels;
/// `updateEachFrames`, for an object that moves by itself; `centre`, the middle of the object in its own space;
/// `camera`, for a scene other than the board.
class LODChanger : public BoardBehaviour {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

private:
    static constexpr int NoLevel = -1;

    void Update() override;
    void ComputeLOD();
    Transform Viewer() const;
    int LevelAt(float distance) const;
    void Show(int level);

    std::vector<SceneObject> _lodGos;
    std::vector<float> _distances;
    SceneObject _renderer;
    Vector3 _centre;
    float _deactivateAtDistance = 0;
    int _updateEachFrames = -1;
};

} // namespace vc
