#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Shipped data that is missing or wrong. The message names the file, and the key where there is one.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The files shipped with the game, by their path below data/ ("CSVs/Variables.tsv").
namespace Assets {

// Looks in this folder before the game's own; an empty path stops that.
void SetOverlay(const std::filesystem::path& folder);
std::filesystem::path Overlay();

std::optional<std::filesystem::path> Find(std::string_view path);
std::string ReadText(std::string_view path);  // Throws DataError.
// The paths of all files below a folder that end in the suffix, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");

}  // namespace Assets

// The bytes of any file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Creates or replaces a file, and its folder if need be. False when that failed.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);
