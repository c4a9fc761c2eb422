/*
 * Keeps the current and the previous window state in the application's own storage and tells the
 * bus about each change.
 */
#include "core/windows/UI.h"

#include "core/bus/Messenger.h"
#include "engine/Application.h"
#include "engine/EnumName.h"

namespace vc {
namespace {

// One above the largest enumerator, 1090 + 1 = 1091. It bounds the name lookups, so an enumerator
// added above ExitToMenuWindow must take its place here.
constexpr int StateLimit = static_cast<int>(UI::EState::ExitToMenuWindow) + 1;

struct States {
    UI::EState current = UI::EState::None, previous = UI::EState::None;
};

} // namespace

UI::EState UI::State() {
    return App().State<States>().current;
}

UI::EState UI::PreviousState() {
    return App().State<States>().previous;
}

void UI::SetState(EState state) {
    States& states = App().State<States>();
    // Setting the same state again sends no message and keeps the previous state.
    if (states.current == state) return;
    states.previous = std::exchange(states.current, state);
    // Sent after both values are stored, so a handler that asks for State() already gets the new
    // one.
    Messenger::Notify(EMessage::UIStateChanged, state, states.previous);
}

std::string_view UI::NameOf(EState state) {
    return EnumName<StateLimit>(state);
}

std::optional<UI::EState> UI::StateNamed(std::string_view name) {
    return EnumFromName<EState, StateLimit>(name);
}

} // namespace vc
