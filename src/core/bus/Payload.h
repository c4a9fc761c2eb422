#pragma once

#include "engine/Object.h"

#include <any>
#include <string>
#include <string_view>

namespace vc {

/// One data slot of a post. It is read back as exactly the type that was stored, except that a pointer
/// to an `Object` can be read as any class of that object, and any text as `std::string`.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    template <class T> Payload(T value) {
        if constexpr (std::is_convertible_v<T, const Object*>) {
            if (value) _value = const_cast<Object*>(static_cast<const Object*>(value));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            _value = std::string(value);
        } else {
            static_assert(!std::is_pointer_v<T>, "Include the class's header; it must derive from Object");
            if constexpr (std::is_enum_v<T>) _enumNumber = static_cast<int>(value);
            _value = std::move(value);
        }
    }

    bool IsNull() const { return !_value.has_value(); }

    template <class T> bool Is() const {
        if constexpr (std::is_pointer_v<T>)
            return dynamic_cast<T>(AsObject()) != nullptr;
        else
            return _value.type() == typeid(T);
    }

    /// Any other type raises an error that names the post. An empty slot reads as a null pointer.
    template <class T> std::conditional_t<std::is_pointer_v<T>, T, const T&> As() const {
        if constexpr (std::is_pointer_v<T>) {
            if (IsNull() || Is<T>()) return dynamic_cast<T>(AsObject());
        } else {
            if (const T* value = std::any_cast<T>(&_value)) return *value;
        }
        ThrowNotA(typeid(T));
    }

    bool IsEnum() const { return _enumNumber != NoEnum; }
    int EnumNumber() const { return _enumNumber; }
    std::string ToString() const;

private:
    friend struct EventArgsBase;
    static constexpr int NoEnum = -0x7fffffff;

    Object* AsObject() const {
        const auto* object = std::any_cast<Object*>(&_value);
        return object ? *object : nullptr;
    }
    [[noreturn]] void ThrowNotA(const std::type_info& type) const;

    std::any _value;
    int _enumNumber = NoEnum;
    std::string_view _post;
};

} // namespace vc
