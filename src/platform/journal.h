#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string_view>

#include "platform/parameters.h"

// The desktop's stand-in for everything that a phone would send away: one line of JSON for each call to a service.
// Any thread may write to it.
class Journal {
public:
    static constexpr std::uintmax_t usualSizeLimit = 8'000'000;

    // The running game's journal, services.jsonl in its home. These two are for the main thread.
    static std::shared_ptr<Journal> Current();
    static void Record(std::string_view service, std::string_view event, const Parameters& parameters = {});

    // A file that has grown past the limit becomes "<file>.1", in place of the one before it.
    explicit Journal(std::filesystem::path file, std::uintmax_t sizeLimit = usualSizeLimit);

    void Write(std::string_view service, std::string_view event, const Parameters& parameters = {});

private:
    void Open();
    void Rotate();

    const std::filesystem::path file;
    const std::uintmax_t sizeLimit;

    std::mutex lock;
    std::ofstream stream;
    std::uintmax_t size = 0;
    bool failureReported = false;
};
