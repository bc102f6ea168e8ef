#pragma once

#include <string>

class Node;

// Tells the player why the game cannot start, then quits. It uses no shipped data, because
// that may be what is broken; for the same reason it speaks only English.
void BuildFailureScreen(Node& root, const std::string& reason);
