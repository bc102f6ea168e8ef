#pragma once

#include <filesystem>
#include <string>

// Hands a text and a file to another app. On the desktop it tells the player where the file is.
namespace ShareSheet {

void Share(const std::string& body, const std::filesystem::path& file, const std::string& mimeType);

}  // namespace ShareSheet
