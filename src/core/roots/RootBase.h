#pragma once

#include "core/BaseBehaviour.h"
#include "core/profile/GameProgress.h"

namespace vc {

class SoundManager;

/// What the root of every scene does: it sets the engine up, opens the encrypted store, and loads and
/// saves the profile. It sits on the scene's top object, so it wakes before everything else.
class RootBase : public BaseBehaviour {
public:
    ~RootBase() override;

    /// The root of the current scene; an error when there is none.
    static RootBase& Instance();
    /// The root of the current scene if it is a `T`, else null.
    template <class T> static T* CurrentIfAny() { return dynamic_cast<T*>(CurrentRoot()); }
    /// The player's profile. Each scene loads its own copy.
    static GameProgress& GP() { return Instance()._gameProgress; }

    void Awake() override;
    void Update() override { InputHandle(); }
    void HandleOnInteraction(const InteractionEventArgs& e) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void SaveData() const;
    static void ExitGame() { App().RequestQuit(); }

    WindowsManager* windowsManager = nullptr;
    SoundManager* soundManager = nullptr;

protected:
    template <class T> static T& Current() {
        RootBase* root = CurrentRoot();
        if (!root || typeid(*root) != typeid(T)) ThrowNotRegistered(TypeName(typeid(T)));
        return static_cast<T&>(*root);
    }

    virtual void InputHandle() {}
    /// Lets the processor rest between frames.
    static void ExecuteThreadSleepPause() { App().Sleep(Constants::MobileThreadPauseMiliseconds); }

private:
    template <class T> friend T& Registered(T* manager, const char* name);
    [[noreturn]] static void ThrowNotRegistered(const std::string& name);
    static RootBase* CurrentRoot();

    static void InitPlayerData();
    void LoadData();
    void Load(const std::string& stored);
    bool BringBack();
    void SaveOnLeaving() const;
    static void SetAppRated(bool isPositive);

    GameProgress _gameProgress;
};

/// The manager that a root holds; an error when it has not registered.
template <class T> T& Registered(T* manager, const char* name) {
    if (!manager) RootBase::ThrowNotRegistered(name);
    return *manager;
}

} // namespace vc
