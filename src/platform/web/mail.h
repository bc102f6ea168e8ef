#pragma once

#include <functional>
#include <string>
#include <string_view>

// Mail from and to the report address of the settings, through their SMTP server and always over TLS.
namespace Mail {

// Sends in the background and hands the outcome to onDone in a later frame: an empty text, or what went wrong.
// Without onDone it returns only when the mail has gone. Throws std::runtime_error when no server or address is set,
// or when a mail that it waited for has failed.
void Send(std::string_view subject, std::string_view body, std::function<void(const std::string& error)> onDone = {});

}  // namespace Mail
