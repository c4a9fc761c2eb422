#pragma once

// The pictures that a person of the sandbox social network can choose from.

#include <string>

namespace vc::Portraits {

int Count();

/// A square PNG.
std::string Draw(int index, int size);

} // namespace vc::Portraits
