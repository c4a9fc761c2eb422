/*
 * Moves a vehicle along the path given to Follow, and stands still until there is one. Each Update
 * adjusts the speed, steps towards the current node, and then either turns towards that node or
 * picks the next. The stop flag set from outside only changes the speed aimed at, so the vehicle
 * brakes gradually.
 */
#include "presentation/scenery/traffic/WaypointAgent.h"

#include "core/roots/RootGame.h"
#include "core/sound/SoundManager.h"
#include "engine/EnumName.h"
#include "engine/audio/AudioSource.h"
#include "presentation/scenery/SceneryRandom.h"
#include "presentation/scenery/traffic/WaypointPath.h"

namespace vc {
namespace {

SoundManager* SoundsOfBoard() {
    const auto* board = RootBase::CurrentIfAny<RootGame>();
    return board ? board->soundManager : nullptr;
}

} // namespace

void WaypointAgent::Awake() {
    _movementSpeed = Setting("movementSpeed", _movementSpeed);
    _brakingSpeed = Setting("brakingSpeed", _brakingSpeed);
    _rotationSpeed = Setting("rotationSpeed", _rotationSpeed);
    _rotationMode = EnumFromName<ERotationMode>(Setting<std::string>("rotationMode", "None")).value();
    StartEngine();
}

// On the board the source is handed to the sound manager, and OnDestroy has to take it back out.
// Elsewhere there is no manager, so the engine is muted.
void WaypointAgent::StartEngine() {
    _engine = GameObject().GetComponent<AudioSource>();
    if (!_engine) return;
    if (SoundManager* sounds = SoundsOfBoard())
        sounds->AddDynamicSource(*_engine);
    else
        _engine->SetVolume(0);
}

void WaypointAgent::OnDestroy() {
    if (SoundManager* sounds = SoundsOfBoard(); sounds && _engine) sounds->RemoveDynamicSource(*_engine);
}

// Sets only the speed to aim for; Update brings _movementSpeed there from its setting.
void WaypointAgent::Start() {
    _cruisingSpeed = Setting<bool>("applyRandomMovementSpeed")
                         ? SceneryRandom().Range(Setting<float>("minSpeed"), Setting<float>("maxSpeed"))
                         : _movementSpeed;
}

// The given node is the first target. An agent placed right on node 3 finds it reached in its
// first Update and goes on to node 4.
void WaypointAgent::Follow(const WaypointPath& path, std::size_t nodeId) {
    _path = &path;
    _currentNodeId = nodeId;
}

void WaypointAgent::Update() {
    if (!_path) return;
    const float seconds = App().Time().Delta();
    // The same rate serves braking and speeding up: at 5 per second, a vehicle with speed 5 needs
    // one second to stop.
    _movementSpeed = MoveTowards(_movementSpeed, _stopMovement ? 0 : _cruisingSpeed, _brakingSpeed * seconds);

    const Transform transform = GetTransform();
    const Vector3 node = _path->Nodes().at(_currentNodeId).position;
    const Vector3 from = transform.Position();
    const Vector3 to = MoveTowards(from, node, _movementSpeed * seconds);
    transform.SetPosition(to);

    // Measured from where the frame began, so a step that ends on the node still counts as
    // driving, and the node is left in the next frame.
    if (Distance(from, node) > _path->ReachDistance())
        TurnTowards(node - to, seconds);
    else
        LeaveNode();
}

void WaypointAgent::TurnTowards(Vector3 direction, float seconds) {
    // A step that lands exactly on the node leaves a zero direction, which gives no heading to
    // turn to.
    if (_rotationMode == ERotationMode::None || direction == Vector3{}) return;
    const Transform transform = GetTransform();
    const Quaternion wanted =
        Quaternion::LookRotation(_rotationMode == ERotationMode::InversedSlerp ? -direction : direction);
    transform.SetRotation(
        _rotationMode == ERotationMode::Snap ? wanted : Slerp(transform.Rotation(), wanted, _rotationSpeed * seconds));
}

// At the end of a path that neither loops nor destroys its agents, the index stays, and the
// vehicle rests at the last node.
void WaypointAgent::LeaveNode() {
    if (_currentNodeId + 1 < _path->Nodes().size())
        ++_currentNodeId;
    else if (_path->Loops())
        _currentNodeId = 0;
    else if (_path->DestroysAgentOnPathCompleted())
        GameObject().Destroy();
}

} // namespace vc
