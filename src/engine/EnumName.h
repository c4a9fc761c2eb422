#pragma once

// The name of an enumerator, taken from the compiler so that no second list has to be kept in step.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace vc {
namespace detail {

template <auto Value> constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("= ") + 2);
    text = text.substr(0, text.find_first_of(";]"));
    const bool isUnnamed = text.front() == '(';
    return isUnnamed ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class Enum, int Limit>
inline constexpr auto EnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    // The type is spelled out: deducing it would fold over every value, which clang refuses past 256.
    return std::array<std::string_view, sizeof...(Values)>{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, Limit>());

} // namespace detail

/// Empty for a value that has no name or lies outside 0..Limit-1.
template <int Limit = 64, class Enum> constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < Limit ? detail::EnumeratorNames<Enum, Limit>[index] : std::string_view();
}

template <class Enum, int Limit = 64> constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int index = 0; index < Limit; ++index)
        if (!name.empty() && detail::EnumeratorNames<Enum, Limit>[index] == name) return static_cast<Enum>(index);
    return std::nullopt;
}

} // namespace vc
