/*
 * Carries posts from any caller to subscribed handlers over two separate events, one for messages
 * and one for interactions. Notify wraps the payloads in an argument object and raises the
 * matching event, whose storage belongs to the application's state.
 */
#include "core/bus/Messenger.h"

#include "engine/Application.h"
#include "engine/EnumName.h"

#include <fmt/core.h>

namespace vc {
namespace {

struct Bus {
    Event<const GameEventArgs&> onAction;
    Event<const InteractionEventArgs&> onInteraction;
};

std::string Describe(const char* kind, std::string_view name, const EventArgsBase& e) {
    return fmt::format("[{}={}, Data={}, Data={}, Data={}]", kind, name, e.Data0.ToString(), e.Data1.ToString(),
                       e.Data2.ToString());
}

} // namespace

std::string_view NameOf(EMessage message) {
    return EnumName<160>(message);
}

std::string_view NameOf(EInteraction interaction) {
    return EnumName(interaction);
}

// Stamps the post's name on the stored payloads, after they have been moved into place, so each
// one knows which post it came with.
EventArgsBase::EventArgsBase(std::string_view post, Payload data0, Payload data1, Payload data2)
    : Data0(std::move(data0)), Data1(std::move(data1)), Data2(std::move(data2)) {
    Data0._post = Data1._post = Data2._post = post;
}

// The base is built before Message, so the name has to come from the parameter; the member is not
// yet set.
GameEventArgs::GameEventArgs(EMessage message, Payload data0, Payload data1, Payload data2)
    : EventArgsBase(NameOf(message), std::move(data0), std::move(data1), std::move(data2)), Message(message) {}

std::string GameEventArgs::ToString() const {
    return Describe("Message", NameOf(Message), *this);
}

InteractionEventArgs::InteractionEventArgs(EInteraction interaction, Payload data0, Payload data1, Payload data2)
    : EventArgsBase(NameOf(interaction), std::move(data0), std::move(data1), std::move(data2)),
      Interaction(interaction) {}

std::string InteractionEventArgs::ToString() const {
    return Describe("Interaction", NameOf(Interaction), *this);
}

namespace Messenger {

// The argument object is a temporary that dies when Raise returns, so a handler must copy what it
// wants to keep.
void Notify(EMessage message, Payload data0, Payload data1, Payload data2) {
    OnAction().Raise({message, std::move(data0), std::move(data1), std::move(data2)});
}

void Notify(EInteraction interaction, Payload data0, Payload data1, Payload data2) {
    OnInteraction().Raise({interaction, std::move(data0), std::move(data1), std::move(data2)});
}

Event<const GameEventArgs&>& OnAction() {
    return App().State<Bus>().onAction;
}

Event<const InteractionEventArgs&>& OnInteraction() {
    return App().State<Bus>().onInteraction;
}

} // namespace Messenger
} // namespace vc
