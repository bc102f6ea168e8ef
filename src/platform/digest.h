#pragma once

#include <string>
#include <string_view>

// A fingerprint of the bytes, 64 hexadecimal digits, from which they cannot be read back. Equal bytes give an equal
// fingerprint on every device and in every version.
std::string Sha256Hex(std::string_view bytes);
