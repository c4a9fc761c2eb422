/*
 * Keeps events as lines of JSON in memory and, when it has a file name, on disk as well.
 */
#include "platform/analytics/AnalyticsFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace vc {

AnalyticsFile::AnalyticsFile(std::string file) : _file(std::move(file)) {
    if (!_file.empty()) _lines = (std::ostringstream() << std::ifstream(_file).rdbuf()).str();
}

void AnalyticsFile::CustomEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json event{{"event", name}};
    for (const auto& [key, value] : parameters)
        std::visit([&, &key = key](auto number) { event["parameters"][key] = number; }, value);
    const auto line = event.dump() + '\n';
    _lines += line;

    // Half goes at once, so that the file is rarely rewritten.
    const bool isFull = _lines.size() > MaxBytes;
    // Cuts after a newline, so only whole lines remain. If MaxBytes were 100, a text of 120 would
    // be searched from 70 and keep fewer than 50.
    if (isFull) _lines.erase(0, _lines.find('\n', _lines.size() - MaxBytes / 2) + 1);
    // Normally only the new line is appended; after a cut, the whole remaining text replaces the
    // file.
    if (!_file.empty()) std::ofstream(_file, isFull ? std::ios::trunc : std::ios::app) << (isFull ? _lines : line);
}

} // namespace vc
