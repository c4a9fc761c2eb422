// Drives the real game with real pointer events, and saves a picture of every window.

#include "tour/Legs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fmt/core.h>

namespace vc {
namespace {

constexpr const char* Usage = "Usage: vellocarta-tour FOLDER [--language en|ru|ua] [--size WxH] [--only LEG]\n";
// The position of a code is the language index, which the tour also uses for the game's own list
// of languages. The two orders have to agree.
constexpr std::array<std::string_view, 3> LanguageCodes{"en", "ru", "ua"};

struct Arguments {
    Tour::Settings settings;
    std::string only;
};

bool ReadOption(std::string_view option, const char* value, Arguments& arguments) {
    Tour::Settings& settings = arguments.settings;
    if (option == "--language") {
        // An unknown code gives the position past the end, 3, which the check below turns down;
        // "ru" gives 1.
        settings.languageIndex =
            static_cast<int>(std::find(LanguageCodes.begin(), LanguageCodes.end(), value) - LanguageCodes.begin());
        return settings.languageIndex < std::ssize(LanguageCodes);
    }
    // "800x600" gives 800 and 600. A single number fills one field and is refused, as is a size
    // under 640 by 360.
    if (option == "--size")
        return std::sscanf(value, "%fx%f", &settings.size.x, &settings.size.y) == 2 && settings.size.x >= 640 &&
               settings.size.y >= 360;
    arguments.only = value;
    return option == "--only" &&
           std::any_of(std::begin(Legs), std::end(Legs), [&](const Leg& leg) { return leg.name == arguments.only; });
}

std::optional<Arguments> ReadArguments(int count, char** words) {
    // The program's name, the folder and pairs of option and value make an even count, such as 4
    // with one option. A call without arguments counts 1 and is refused before words[1] is read.
    if (count % 2 != 0 || words[1][0] == '-') return std::nullopt;
    Arguments arguments{.settings = {.folder = words[1]}};
    for (int i = 2; i < count; i += 2)
        if (!ReadOption(words[i], words[i + 1], arguments)) return std::nullopt;
    return arguments;
}

int Walk(const Arguments& arguments) {
    Tour tour(arguments.settings);
    for (const Leg& leg : Legs) {
        if (!arguments.only.empty() && arguments.only != leg.name) continue;
        // An exception ends its own leg only. It is noted with the leg's name, and the next leg
        // still runs.
        try {
            std::filesystem::create_directories(arguments.settings.folder);
            leg.walk(tour);
        } catch (const std::exception& error) {
            tour.Fail(fmt::format("The leg \"{}\" broke off: {}", leg.name, error.what()));
        }
        // Runs after a broken leg too, so that the errors of its game are collected and the next
        // leg starts without it.
        tour.Stop();
    }
    for (const std::string& problem : tour.Problems()) fmt::print(stderr, "{}\n", problem);
    // The exit code is 0 without problems and 1 with some; main returns 2 for a wrong command
    // line.
    return tour.Problems().empty() ? 0 : 1;
}

} // namespace
} // namespace vc

int main(int count, char** words) {
    // Declared before the walk, so it outlasts every rig that the tour makes.
    const vc::GameRig::ProcessScope rigs;
    if (const auto arguments = vc::ReadArguments(count, words)) return vc::Walk(*arguments);
    std::fputs(vc::Usage, stderr);
    return 2;
}
