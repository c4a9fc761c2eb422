#pragma once

// Orders of the numbers 0 to count - 1, as the decks and the move order are kept.

#include "core/utils/ExtensionMethods.h"

#include <algorithm>
#include <numeric>

namespace vc::Permutation {

inline std::vector<int> Identity(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

inline std::vector<int> Shuffled(int count) {
    std::vector<int> numbers = Identity(count);
    return Randomize(numbers);
}

inline bool IsValid(const std::vector<int>& numbers, int count) {
    return std::ranges::is_permutation(numbers, Identity(count));
}

} // namespace vc::Permutation
