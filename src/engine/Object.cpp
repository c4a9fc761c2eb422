/*
 * Turns the compiler's mangled name of a type into readable text, or keeps the raw name when
 * demangling gives null.
 */
#include "engine/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace vc {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = readable ? readable.get() : type.name();
    // The order matters: "vc::(anonymous namespace)::Foo" loses both prefixes, one after the
    // other.
    for (const std::string_view prefix : {"vc::", "(anonymous namespace)::"})
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    return std::string(name);
}

} // namespace vc
