// Runs one benchmark and prints its figures as JSON.

#include "bench/Benchmarks.h"
#include "harness/GameRig.h"

#include <fmt/core.h>

int main(int count, char** words) {
    const vc::GameRig::ProcessScope rigs;
    for (const vc::Benchmark& benchmark : vc::Benchmarks) {
        // A wrong number of words skips every benchmark and so ends in the usage text.
        if (count != 2 || benchmark.name != words[1]) continue;
        try {
            // BenchStartup runs this program again and parses its standard output, so only the
            // figures may be printed there; failures go to the error stream.
            fmt::print("{}\n", benchmark.run().dump());
            return 0;
        } catch (const std::exception& error) {
            fmt::print(stderr, "The benchmark failed: {}\n", error.what());
            return 1;
        }
    }
    fmt::print(stderr, "Usage: vellocarta-bench NAME, which is one of:");
    for (const vc::Benchmark& benchmark : vc::Benchmarks) fmt::print(stderr, " {}", benchmark.name);
    fmt::print(stderr, "\n");
    return 2;
}
