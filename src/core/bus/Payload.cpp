/*
 * Renders a slot as text, for ToString and for the error that a failed typed read raises.
 */
#include "core/bus/Payload.h"

#include <fmt/core.h>
#include <stdexcept>

namespace vc {

std::string Payload::ToString() const {
    if (IsNull()) return {};
    if (const Object* object = AsObject()) return object->ToString();
    // The slot keeps the enum under its own type, so the int test below would miss it.
    if (IsEnum()) return std::to_string(_enumNumber);
    if (Is<int>()) return std::to_string(As<int>());
    if (Is<bool>()) return As<bool>() ? "True" : "False";
    if (Is<std::string>()) return As<std::string>();
    return TypeName(_value.type());
}

void Payload::ThrowNotA(const std::type_info& type) const {
    const Object* object = AsObject();
    // The slot's type is just Object*, so the object itself is asked for its class.
    const std::string held = IsNull() ? "nothing" : TypeName(object ? typeid(*object) : _value.type());
    throw std::invalid_argument(fmt::format("{} carries {} where {} was expected", _post, held, TypeName(type)));
}

} // namespace vc
