#pragma once

#include "engine/Component.h"

#include <map>

namespace vc {

/// The components that scenes can attach, by the names of their classes.
class ComponentRegistry {
public:
    template <class T> void Add() {
        _factories[TypeName(typeid(T))] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// Null for an unknown name.
    std::unique_ptr<Component> Create(const std::string& name) const {
        const auto found = _factories.find(name);
        return found == _factories.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, std::unique_ptr<Component> (*)()> _factories;
};

} // namespace vc
