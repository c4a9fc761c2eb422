// online-player ADDRESS host|guest: one side of a short game over real sockets, in real time. The first to move buys
// a street and the second pays rent there. It prints the chat and the state at each change of player.

#include "core/bus/Messenger.h"
#include "engine/storage/BuildSettings.h"
#include "harness/Lobby.h"
#include "harness/Throws.h"
#include "platform/rooms/WebSocketDialer.h"
#include "sim/GameState.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <thread>

using namespace vc;

namespace {

// Limits both the states printed and the length of the play loop.
constexpr int Turns = 2;

class Player {
public:
    Player(const std::string& address, bool hosts) : _rig({.seed = hosts ? 1u : 2u}), _hosts(hosts) {
        BuildSettings settings;
        settings.Set("Online", "ServiceAddress", address);
        // The dialer is set after the rig exists and before Play opens the lobby.
        App().Provide<Dialer>(std::make_shared<WebSocketDialer>(settings));
    }

    bool Play() {
        Lobby::Open(_rig);
        Await([this] { return Lobby::IsReady(_rig); });
        if (_hosts) Lobby::Host(_rig, "Den", 2, "key");
        // The processes start independently, so the guest tries to join again on each frame until
        // it succeeds. The host passes at once.
        Await([this] { return _hosts || Lobby::Join(_rig, "Den", "key"); });
        Await([this] { return _started; });
        if (_hosts) Messenger::Notify(EInteraction::SendGameChatMessageBtnPressed, "Good luck");

        PrepareRoll(1, 2);
        // The condition also does the playing: each frame it presses whichever of these buttons is
        // usable.
        Await([this] {
            for (const char* name : {"BTN_TurnRollDice", "BTN_LandMenuBuy", "BTN_TurnOver"})
                if (_rig.FindUsable(name)) _rig.Press(name);
            return _turns >= Turns;
        });
        for (const auto& error : _rig.Errors()) std::cerr << error << '\n';
        return _rig.Errors().empty();
    }

private:
    // Tests the condition before the first frame and has no time limit of its own. Sleeping for
    // one frame's length keeps the game in real time beside the other process.
    void Await(const std::function<bool()>& condition) {
        while (!condition()) {
            std::this_thread::sleep_for(std::chrono::duration<float>(GameRig::FrameSeconds));
            GameRig::ProcessEvents();
            _rig.Frame();
        }
    }

    void Hear(const GameEventArgs& e) {
        _started |= e.Message == EMessage::BoardGameStarted;
        if (e.Message == EMessage::ChatMessageSent) std::cout << e.Data0.As<std::string>() << '\n';
        // The count rises only for this message, and before the comparison, so the first two
        // changes are printed and later ones are not.
        if (e.Message == EMessage::NextCurrentPlayerSetted && ++_turns <= Turns)
            std::cout << GameState::Complete() << '\n';
    }

    GameRig _rig;
    bool _hosts, _started = false;
    int _turns = 0;
    // Declared last, so that the fields Hear uses exist before the first message and the
    // subscription ends before they are destroyed.
    Subscription _messages = Messenger::OnAction().Subscribe([this](const GameEventArgs& e) { Hear(e); });
};

} // namespace

int main(int count, char** arguments) {
    // Must outlive the rig inside Player, which is a temporary that dies at the end of the return
    // statement.
    const GameRig::ProcessScope rigs;
    return count == 3 && Player(arguments[1], arguments[2] == std::string_view("host")).Play() ? 0 : 1;
}
