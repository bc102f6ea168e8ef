#pragma once

#include <string>

#include "engine/base/log.h"

// A tool's voice in the log: its errors carry its prefix, and all lesser lines are dropped.
class DebugLogging {
public:
    enum class DebugTypes { None, Console, ConsoleWithOnScreenErrors, OnScreen };

    // There is no log on the screen, so any type but None writes to the game's.
    DebugLogging(DebugTypes debugType, std::string linePrefix)
        : silent(debugType == DebugTypes::None), prefix(std::move(linePrefix)) {
        if (!prefix.empty() && !prefix.ends_with(' ')) prefix += ' ';
    }

    void Log(std::string_view /*message*/) const {}
    void LogWarning(std::string_view /*message*/) const {}
    void LogError(std::string_view message) const {
        if (!silent) ::Log::Error("{}{}", prefix, message);
    }

private:
    bool silent;
    std::string prefix;
};
