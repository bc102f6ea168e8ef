#pragma once

#include <string>

// Opens web pages and store pages in the system's own program for them.
namespace Links {

// Only http, https and store links are opened, and never through a shell. A game without a window only journals them.
void Open(const std::string& url);

}  // namespace Links
