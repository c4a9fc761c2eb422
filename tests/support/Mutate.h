#pragma once

#include <random>
#include <string>

namespace vc {

/// A few random edits (a cut, an insertion, a deletion, a flipped bit, a replaced byte) of bytes that were valid,
/// which reach far deeper into a decoder than bytes that are random from the start.
inline std::string Mutate(std::string bytes, std::mt19937& random) {
    for (int edits = random() % 4; edits > 0 && !bytes.empty(); --edits) {
        const auto at = random() % bytes.size();
        switch (random() % 5) {
        case 0: bytes.resize(at); break;
        case 1: bytes.insert(at, 1 + random() % 9, static_cast<char>(random())); break;
        case 2: bytes.erase(at, 1); break;
        case 3: bytes[at] ^= static_cast<char>(1 << random() % 8); break;
        default: bytes[at] = static_cast<char>(random());
        }
    }
    return bytes;
}

inline std::string RandomBytes(std::mt19937& random, std::size_t longest = 64) {
    std::string bytes(random() % (longest + 1), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

} // namespace vc
