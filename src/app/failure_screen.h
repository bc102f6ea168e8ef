#pragma once

#include <filesystem>
#include <string>

class Node;

// Tells the player why the game cannot start, then quits. It uses no shipped data, because
// that may be what is broken; for the same reason it speaks only English. The log says more, for a bug report.
void BuildFailureScreen(Node& root, const std::string& reason, const std::filesystem::path& log);
