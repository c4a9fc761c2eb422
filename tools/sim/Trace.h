#pragma once

#include "core/bus/Messenger.h"

#include <fstream>

namespace vc {

/// A file with a line of JSON for each message of the games that are played. Squares and players appear as numbers.
class Trace {
public:
    explicit Trace(const std::string& path);

    void BeginGame(int number) { _game = number; }
    void Write(const GameEventArgs& e);

    /// A post's data as a JSON list.
    static std::string DataOf(const EventArgsBase& e);

private:
    std::ofstream _file;
    int _game = 0;
};

} // namespace vc
