#pragma once

#include "core/network/BoardPunBehaviour.h"
#include "rules/dice/DiceThrow.h"

namespace vc {

class DiceTray;

/// Throws the dice once the camera is ready for a roll, and announces what they show. Online the mover sends how they
/// are thrown, never the result: every device rolls and reads them itself.
class RollDiceManager : public BoardPunBehaviour {
public:
    static constexpr const char* BASE_DICE = "BasicWhite";
    static RollDiceManager& Instance();

    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// The strength of a person's next throw, 0 to 1.
    float ThrowForce() const { return _throwForce; }
    void SetThrowForce(float strength) { _throwForce = Clamp01(strength); }
    bool IsRolling() const;

    /// Makes the next throw with these values, whoever rolls. For tests and tools that need a certain roll.
    void PrepareThrow(ThrowValues values) { _prepared = std::move(values); }

private:
    /// A roll is `Due` on all devices alike; only the mover's knows that its throw is `Sent`.
    enum class ERoll { None, Due, Sent };

    void StartThrow();
    ThrowValues NextThrow();
    static std::string CurrentDiceName();
    void RollDice(std::vector<Vector3> forces, std::vector<Vector3> torques, std::vector<Quaternion> rotations,
                  std::string diceName);
    void AbandonRoll();

    DiceTray* _tray = nullptr;
    ERoll _roll = ERoll::None;
    float _throwForce = 0.5f;
    std::optional<ThrowValues> _prepared;
};

} // namespace vc
