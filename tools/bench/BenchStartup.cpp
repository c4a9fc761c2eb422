#include "bench/Benchmarks.h"

namespace vc {

Figures BenchStartup() {
    return {};
}

} // namespace vc
