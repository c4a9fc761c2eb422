// Plays whole games of the shipped scenes without a window, and sums up how they went.

#include "sim/OneDeviceGame.h"
#include "sim/OnlineGame.h"
#include "sim/Trace.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

using namespace vc;

namespace {

constexpr const char* Usage =
    R"(Usage: vellocarta-sim [--games N] [--seed S] [--resume | --online [--faults] | --store FOLDER] [--trace FILE]
  --games N     how many games to play (1); game number i has the seed S + i
  --seed S      the first game's seed (1)
  --resume      stop the application at random moments, and compare the resumed game with the saved one
  --online      play whole clients against the room service, over slow lines, and compare their states
  --faults      with stalls, idle players, backgrounding, forged calls, surrender and broken lines
  --store DIR   keep the game in DIR as the game keeps its data folder, go on from a game found there, and print
                what is stored each time that it changes
  --trace FILE  write every message as a line of JSON
The last line of the output sums up. The exit status is 1 if a game failed, and 2 for a wrong command.
)";

// The defaults for games and seed are repeated in the usage text and have to change together with
// it.
struct Options {
    std::uint64_t games = 1, seed = 1;
    bool resume = false, online = false, faults = false, help = false;
    std::string tracePath, storeFolder;
};

// Takes decimal digits only. A sign, a space or an empty text fails, and so does a number too
// large for 64 bits. In "12x" the parser stops at the x, short of the end of the text, so that is
// refused too.
std::uint64_t ParseNumber(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument(fmt::format("{} is no whole number", text));
    return number;
}

Options ParseOptions(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string_view name = arguments[i];
        // Moves the loop's own index on, so the value isn't read as an option next: for "--seed 7"
        // at 1, i becomes 2 and the loop goes on at 3. Whatever follows is taken as the value,
        // even if it starts with dashes.
        const auto value = [&] {
            if (++i == count) throw std::invalid_argument(fmt::format("{} needs a value", name));
            return arguments[i];
        };
        if (name == "--games")
            options.games = ParseNumber(value());
        else if (name == "--seed")
            options.seed = ParseNumber(value());
        else if (name == "--trace")
            options.tracePath = value();
        else if (name == "--store")
            options.storeFolder = value();
        else if (name == "--resume")
            options.resume = true;
        else if (name == "--online")
            options.online = true;
        else if (name == "--faults")
            options.faults = true;
        else if (name == "--help")
            options.help = true;
        else
            throw std::invalid_argument(fmt::format("Unknown option {}", name));
    }
    // Combinations are checked after the loop, so the order of the options doesn't matter. They
    // are checked even when --help is given.
    if (options.faults && !options.online) throw std::invalid_argument("--faults needs --online");
    if (options.resume && options.online) throw std::invalid_argument("An online game cannot be resumed");
    if (!options.storeFolder.empty() && (options.resume || options.online))
        throw std::invalid_argument("--store goes with neither --resume nor --online");
    return options;
}

// Sums over all games of a run. The seconds are those the games report, while the processor time
// is read from the process when the JSON is made.
struct Totals {
    void Add(const GameReport& report) {
        ++games;
        // Each comparison adds 0 or 1. A game that ended in another way than these three counts
        // only in games.
        finished += report.end == GameReport::EEnd::Finished;
        capped += report.end == GameReport::EEnd::Capped;
        stalled += report.end == GameReport::EEnd::Stalled;
        errors += report.errors.size();
        violations += report.violations.size();
        desyncs += report.desyncs.size();
        seconds += report.seconds;
        // Once false, this stays false, so a single failed game decides the exit status.
        clean = clean && report.IsClean();
    }

    // The processor time is rounded to hundredths by way of whole numbers: 12.3456 seconds become
    // 1234.56, then 1235, then 12.35.
    nlohmann::ordered_json ToJson() const {
        return {{"games", games},
                {"finished", finished},
                {"capped", capped},
                {"stalled", stalled},
                {"errors", errors},
                {"violations", violations},
                {"desyncs", desyncs},
                {"game_seconds", std::llround(seconds)},
                {"cpu_seconds", std::round(100.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC) / 100}};
    }

    std::size_t games = 0, finished = 0, capped = 0, stalled = 0, errors = 0, violations = 0, desyncs = 0;
    double seconds = 0;
    bool clean = true;
};

// The seed printed is the game's own, not the first of the run, so --seed with this number and the
// same other options plays that game first.
void PrintFailure(std::uint64_t seed, const GameReport& report) {
    fmt::print("FAILED: seed {} ({}) in turn {}\n", seed, report.setup, report.turns);
    for (const std::string& line : report.history) fmt::print("  {}\n", line);
    if (report.end == GameReport::EEnd::Stalled) fmt::print("  stalled\n");
    for (const std::string& error : report.errors) fmt::print("  error: {}\n", error);
    for (const std::string& violation : report.violations) fmt::print("  violation: {}\n", violation);
    for (const std::string& desync : report.desyncs) fmt::print("  desync: {}\n", desync);
    std::fflush(stdout);
}

// Plays the games one after another; a failed one is printed and the run goes on. With --games 0
// the loop is skipped, the totals are all zero and the result counts as a success.
bool PlayGames(const Options& options) {
    // Stays null without a path. It is declared outside the loop, so one file takes the lines of
    // all games and outlives each of them.
    const auto trace = options.tracePath.empty() ? nullptr : std::make_unique<Trace>(options.tracePath);
    Totals totals;
    for (std::uint64_t game = 0; game < options.games; ++game) {
        if (trace) trace->BeginGame(static_cast<int>(game));
        // The game is a temporary that is destroyed at the end of this statement, so it is gone
        // before its report is printed and before the next one is built.
        const GameReport report =
            options.online
                ? OnlineGame(options.seed + game, options.faults, trace.get()).Play()
                : OneDeviceGame(options.seed + game, options.resume, options.storeFolder, trace.get()).Play();
        if (!report.IsClean()) PrintFailure(options.seed + game, report);
        totals.Add(report);
    }
    fmt::print("{}\n", totals.ToJson().dump());
    // Before the checks that run at exit, which may end the process without flushing it.
    std::fflush(stdout);
    return totals.clean;
}

} // namespace

int main(int count, char** arguments) {
    // Stands outside the try block, so it is destroyed last, after the games and the trace.
    const GameRig::ProcessScope rigs;
    try {
        const Options options = ParseOptions(count, arguments);
        if (!options.help) return PlayGames(options) ? 0 : 1;
        fmt::print("{}", Usage);
        return 0;
    } catch (const std::exception& error) {
        // Also reached by exceptions that escape from a game or from opening the trace file, so
        // status 2 and the usage text can follow a correct command too.
        fmt::print(stderr, "{}\n{}", error.what(), Usage);
        return 2;
    }
}
