/*
 * Installs a log sink on construction and clears it on destruction, keeping entries as "tag: line"
 * for substring search.
 */
#pragma once
// Collects what the engine logs while it lives.
#include <string>
#include <vector>

#include "engine/base/Log.h"

struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink captures this, so it must not outlive the object.
        eng::setLogSink([this](eng::LogLevel, const std::string& tag, const std::string& line) {
            lines.push_back(tag + ": " + line);
        });
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    bool contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};
