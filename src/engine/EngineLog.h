#pragma once

#include "engine/Event.h"

#include <string>

namespace vc {

/// Where an application reports what happens. An error is a fault of the program: the game plays on,
/// but tests and tools fail. Trouble that comes from outside (a damaged file, a dead host) is a warning.
class EngineLog {
public:
    enum class ELevel { Debug, Info, Warning, Error };

    void Debug(const std::string& text) { OnLine.Raise(ELevel::Debug, text); }
    void Info(const std::string& text) { OnLine.Raise(ELevel::Info, text); }
    void Warning(const std::string& text) { OnLine.Raise(ELevel::Warning, text); }
    void Error(const std::string& text) { OnLine.Raise(ELevel::Error, text); }

    Event<ELevel, const std::string&> OnLine;
};

} // namespace vc
