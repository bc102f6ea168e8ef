#pragma once

#include <filesystem>
#include <string_view>

// The folder that holds everything the game writes: the save, the settings, the log and the journal.
namespace Home {

// $XDG_DATA_HOME/marrowfield-clash
std::filesystem::path DefaultFolder();

// Makes the folder the running world's home and opens the log in it. Throws a sentence for the player if it cannot be
// written to, or if another copy of the game is using it.
void Open(const std::filesystem::path& folder);

std::filesystem::path File(std::string_view name);

}  // namespace Home
