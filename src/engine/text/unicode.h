#pragma once

#include <string>
#include <string_view>

// UTF-8 text in any script. Bytes that are not UTF-8 become the replacement character.
std::string ValidUtf8(std::string_view text);
std::string ToUpper(std::string_view text);
