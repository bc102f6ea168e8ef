/*
 * Passes each line to a size-rotated file, once one is open, and to at most one listener. A single
 * mutex guards the logger, the listener and the refusal flag, and Write holds it until the
 * listener returns, so a listener must not call back into the log.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <mutex>

namespace {

constexpr std::size_t maxFileBytes = 2 << 20;
constexpr std::size_t olderFilesKept = 1;

std::mutex mutex;
std::unique_ptr<spdlog::logger> logger;
std::function<void(Log::Severity, std::string_view)> currentListener;
bool fileRefused = false;

spdlog::level::level_enum LevelOf(Log::Severity severity) {
    switch (severity) {
        case Log::Severity::Warning: return spdlog::level::warn;
        case Log::Severity::Error: return spdlog::level::err;
        default: return spdlog::level::info;
    }
}

}  // namespace

void Log::OpenFile(const std::filesystem::path& file) {
    const std::scoped_lock lock(mutex);
    // The single-threaded sink is enough, because the logger is used only with the mutex held.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), maxFileBytes, olderFilesKept);
    logger = std::make_unique<spdlog::logger>("game", std::move(sink));
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    // LevelOf yields nothing below info, so every line is flushed as it is written.
    logger->flush_on(spdlog::level::info);
    // A full disk must not stop the game.
    logger->set_error_handler([](const std::string&) { fileRefused = true; });
}

void Log::SetListener(std::function<void(Severity, std::string_view)> listener) {
    const std::scoped_lock lock(mutex);
    currentListener = std::move(listener);
}

void Log::Write(Severity severity, std::string_view line) {
    const std::scoped_lock lock(mutex);
    // Cleared for each line, since spdlog calls the error handler from inside log(); afterwards
    // the flag speaks for this line alone.
    fileRefused = false;
    if (logger) logger->log(LevelOf(severity), line);
    // Such as the save failing on a full disk: the player may still see it where the game was started.
    if (fileRefused && severity != Severity::Info) {
        // A string_view need not end in a zero, so the length is passed as the precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (currentListener) currentListener(severity, line);
}
