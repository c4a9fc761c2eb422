#pragma once

#include "rules/save/BoardData.h"

namespace vc {

/// The stored game in the encrypted preferences. One object writes the saves of one game.
class BoardSave {
public:
    /// None when nothing is stored, or nothing that can be resumed.
    static std::optional<BoardData> Load();
    static void Clear();

    /// Stores the live game. `log` must have only grown since the last call.
    void Write(const std::vector<std::string>& log);

private:
    // The log outgrows the rest of the record by far, so each of its lines is turned into JSON only once.
    std::string _logJson;
    std::size_t _linesInJson = 0;
};

} // namespace vc
