#pragma once

#include "core/MenuBehaviour.h"

namespace vc {

/// The social login, which gives the player a picture and a first name. The scene binds to the two properties of its
/// `Behaviour`: `loggedIn`, and `picture`, which is a URL or empty.
class FBManager : public MenuBehaviour {
public:
    void Awake() override;
    void Start() override;

    void Login();
    void LogOut();
    void Invite();

private:
    Routine AwaitLogin();
    Routine ReadProfile();
    static Routine AwaitInvite();
    void SetAvatar(const std::string& png) const;

    TaskHandle _reading;
    /// A login was started in this scene.
    bool _login = false;
};

} // namespace vc
