#pragma once

// The bus. A post calls every handler at once, inside the poster's call and in the order of
// subscribing; nothing is queued and nothing crosses the network.

#include "core/bus/EInteraction.h"
#include "core/bus/EMessage.h"
#include "core/bus/Payload.h"
#include "engine/Event.h"

namespace vc {

std::string_view NameOf(EMessage message);
std::string_view NameOf(EInteraction interaction);

struct EventArgsBase {
    Payload Data0, Data1, Data2;

protected:
    EventArgsBase(std::string_view post, Payload data0, Payload data1, Payload data2);
};

struct GameEventArgs final : EventArgsBase {
    GameEventArgs(EMessage message, Payload data0 = {}, Payload data1 = {}, Payload data2 = {});
    std::string ToString() const;

    EMessage Message;
};

struct InteractionEventArgs final : EventArgsBase {
    InteractionEventArgs(EInteraction interaction, Payload data0 = {}, Payload data1 = {}, Payload data2 = {});
    std::string ToString() const;

    EInteraction Interaction;
};

namespace Messenger {

void Notify(EMessage message, Payload data0 = {}, Payload data1 = {}, Payload data2 = {});
void Notify(EInteraction interaction, Payload data0 = {}, Payload data1 = {}, Payload data2 = {});

Event<const GameEventArgs&>& OnAction();
Event<const InteractionEventArgs&>& OnInteraction();

} // namespace Messenger
} // namespace vc
