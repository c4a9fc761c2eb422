/*
 * Picks the visible level on start, on four camera messages and, if set, every few frames.
 * ComputeLOD chooses between the finest level and LevelAt's answer for the viewer's distance; Show
 * then switches the level objects and the shared renderer.
 */
#include "presentation/scenery/LODChanger.h"

#include "core/roots/RootGame.h"
#include "presentation/cameras/CamerasManager.h"

namespace vc {

void LODChanger::Awake() {
    _lodGos = Setting<std::vector<SceneObject>>("lodGos");
    _distances = Setting<std::vector<float>>("distances");
    _renderer = Setting<SceneObject>("renderer");
    _centre = Setting<Vector3>("centre");
    _deactivateAtDistance = Setting("deactivateAtDistance", _deactivateAtDistance);
    _updateEachFrames = Setting("updateEachFrames", _updateEachFrames);
    // The components of every level wake now, not at some later change of level.
    for (const SceneObject& level : _lodGos) level.SetActive(true);
}

void LODChanger::Start() {
    BoardBehaviour::Start();
    ComputeLOD();
}

void LODChanger::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::CameraStateChanged:
    case EMessage::CameraMovingStateChanged:
    case EMessage::LandCameraActivated:
    case EMessage::LandCameraDeactivated: return ComputeLOD();
    default: return;
    }
}

void LODChanger::Update() {
    // Testing for > 0 first lets the default of -1 turn this off and keeps 0 out of the remainder.
    if (_updateEachFrames > 0 && App().Time().FrameCount() % _updateEachFrames == 0) ComputeLOD();
}

void LODChanger::ComputeLOD() {
    // A good frame rate outranks distance: level 0 then shows even beyond _deactivateAtDistance.
    if (App().Time().AverageFrameRate() >= Constants::MinFPSToSwitchLODs) return Show(0);
    // Without a viewer, the current level stays.
    if (const Transform viewer = Viewer())
        Show(LevelAt(Distance(Position() + Rotation() * _centre, viewer.Position())));
}

Transform LODChanger::Viewer() const {
    return RootBase::CurrentIfAny<RootGame>() ? Transform(CamM().ActiveCamera()) : Setting<Transform>("camera");
}

int LODChanger::LevelAt(float distance) const {
    if (_deactivateAtDistance > 0 && distance >= _deactivateAtDistance) return NoLevel;
    // Starts at the coarsest level and steps down while the distance fits. With distances {10,
    // 30}, 20 gives level 1, 10 gives 0 and 31 gives 2, so there is one more level than distances.
    int level = static_cast<int>(_distances.size());
    while (level > 0 && distance <= _distances[level - 1]) --level;
    return level;
}

void LODChanger::Show(int level) {
    for (int i = 0; i < std::ssize(_lodGos); ++i) _lodGos[i].SetActive(i == level);
    if (_renderer) _renderer.SetActive(level != NoLevel);
}

} // namespace vc
