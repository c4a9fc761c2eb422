#pragma once

// The short sounds that are played on instruments, at 120 beats a minute.

#include "sounds/Score.h"

#include <span>

namespace vc {

struct Jingle {
    struct Line {
        Instrument instrument;
        std::string_view notes;
        int velocity = 96;
    };

    std::string_view name;
    /// Of its loudest stretch, in decibels of full scale.
    double level;
    std::vector<Line> lines;
};

std::span<const Jingle> Jingles();

} // namespace vc
