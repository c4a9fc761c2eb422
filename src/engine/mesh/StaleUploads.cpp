#include "engine/mesh/StaleUploads.h"

#include <unordered_map>

namespace vc {

int ChangesToOutrunStaleUploads(const void* node) {
    // A prime, so that no likely number of real updates adds up to it.
    constexpr int ChangesPerTenant = 101;
    // Like the uploads, this belongs to the thread that renders a window, not to an application.
    thread_local std::unordered_map<const void*, int> earlierTenants;
    return ChangesPerTenant * earlierTenants[node]++;
}

} // namespace vc
