#pragma once

#include <string>
#include <string_view>

// An identifier that a service would give this installation: 32 hexadecimal digits, the same at every start and
// another for each purpose. It says nothing about the machine or its user.
std::string InstallId(std::string_view purpose);
bool IsFirstStart();
