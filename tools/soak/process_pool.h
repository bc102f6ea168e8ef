#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// How one run of the playtest program ended.
struct PlaytestOutcome {
    int exitCode = 0;
    int signal = 0;       // What ended it, if a signal did.
    bool killed = false;  // By us, as planned.
    std::vector<nlohmann::ordered_json> answers;
    // When each answer was first seen, in seconds from the start of the run: one for each answer.
    std::vector<double> answerSeconds;
    std::string errors;  // Its standard error.
    double seconds = 0;
    long peakKilobytes = 0;
    std::uintmax_t logBytes = 0, journalBytes = 0;  // The largest that game.log and services.jsonl grew to.

    bool Succeeded() const { return !killed && signal == 0 && exitCode == 0; }
    std::string Describe() const;  // How it ended, and the first error it gave.
};

// One run of the playtest program on a home, with a script; the follow-up, if any, is queued when it ends.
struct PlaytestRun {
    std::filesystem::path program, home;
    std::string script;
    std::uint64_t seed = 1;
    double killAfterSeconds = -1;  // A power cut after this long, or never.
    std::function<std::optional<PlaytestRun>(const PlaytestOutcome&)> check;
};

// Runs them, at most `jobs` at a time. The checks run one after another on this thread.
void RunPlaytests(std::vector<PlaytestRun> runs, int jobs);
