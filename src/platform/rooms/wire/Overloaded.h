#pragma once

// Lambdas joined into one visitor, for a switch over the kinds of message.

namespace vc::wire {

template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace vc::wire
