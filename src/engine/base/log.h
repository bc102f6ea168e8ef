#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

// The game's log. Any thread may write to it.
namespace Log {

enum class Severity { Info, Warning, Error };

// From now on lines go to this file, which is rotated by size. Until then they go nowhere.
void OpenFile(const std::filesystem::path& file);
// Also hands every line to a listener; an empty one stops that.
void SetListener(std::function<void(Severity, std::string_view)> listener);

void Write(Severity severity, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
