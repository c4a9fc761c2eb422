#pragma once

#include <string>
#include <typeinfo>

namespace vc {

/// The name of a type as written in the code, without our namespace.
std::string TypeName(const std::type_info& type);

/// The base of everything that has an identity: components and the game's model objects. A pointer
/// to one can travel as an untyped value and be read back as any of its classes.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual std::string ToString() const { return TypeName(typeid(*this)); }
};

} // namespace vc
