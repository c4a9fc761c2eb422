#pragma once

#include "engine/Component.h"
#include "rules/dice/DiceThrow.h"

#include <map>

namespace vc {

class Die;

/// Plays throws out in the scene, one fixed step at a time, with dice that it loads by name and keeps.
class DiceTray : public Component {
public:
    using Reading = std::function<void(DiceFaces)>;

    /// Makes a pair ahead of its first throw.
    void Load(const std::string& diceName) { PairNamed(diceName); }
    void Roll(const ThrowValues& values, const std::string& diceName, Reading onRead);
    /// A throw under way ends unread.
    void HideDice();
    bool IsRolling() const { return _throw != nullptr; }

private:
    using Pair = std::vector<Die*>;

    void FixedUpdate() override;
    void Update() override;
    const Pair& PairNamed(const std::string& diceName);

    std::map<std::string, Pair> _loaded;
    Pair _dice;
    std::unique_ptr<DiceThrow> _throw;
    Reading _onRead;
};

} // namespace vc
