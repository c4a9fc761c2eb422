#pragma once

#include "harness/GameRig.h"
#include "sim/GameWatcher.h"
#include "sim/ScriptedPerson.h"
#include "sim/StoreWitness.h"

#include <nlohmann/json.hpp>

namespace vc {

/// One game of people and computer players at one device. The seed picks the seats, the money and all that follows.
class OneDeviceGame {
public:
    /// With `resume`, the application is stopped at random moments and a new one goes on from the save. With a
    /// `storeFolder`, the game is kept there as the game keeps it, goes on from a game that it finds there, and
    /// prints what the store holds at each change (see `StoreWitness`).
    OneDeviceGame(std::uint64_t seed, bool resume, std::string storeFolder, Trace* trace);

    GameReport Play();

private:
    enum class ESeat { Empty, Person, Computer };

    void DrawSetup();
    void Launch(std::shared_ptr<Preferences> store, bool resume);
    void PrepareMenuChoices(bool resume) const;
    void NoteSave();
    bool IsTimeToStop() const;
    void Restart();
    void CompareWithSave();
    std::optional<GameReport::EEnd> Ending() const;
    void Close();

    Random _random;
    bool _resume;
    std::string _storeFolder;
    Trace* _trace;
    GameReport _report;
    std::vector<ESeat> _seats;
    int _startMoney = 0;
    ScriptedPerson::ETemper _temper = ScriptedPerson::ETemper::Sensible;

    /// The game as it was when it was last saved.
    std::optional<nlohmann::ordered_json> _saved;
    double _stopAt = 0;

    std::unique_ptr<GameWatcher> _watcher;
    std::unique_ptr<StoreWitness> _witness;
    Subscription _turns;
    std::unique_ptr<GameRig> _rig;
    std::unique_ptr<ScriptedPerson> _person;
};

} // namespace vc
