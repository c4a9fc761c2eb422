#pragma once

// The benchmarks. Each lives in the file of its name, and returns its figures.

#include <nlohmann/json.hpp>

namespace vc {

using Figures = nlohmann::ordered_json;

Figures BenchRooms();
Figures BenchDice();
Figures BenchFrame();
Figures BenchStartup();

struct Benchmark {
    std::string_view name;
    Figures (*run)();
};

inline constexpr Benchmark Benchmarks[] = {
    {"rooms", BenchRooms},
    {"dice", BenchDice},
    {"frame", BenchFrame},
    {"startup", BenchStartup},
};

} // namespace vc
