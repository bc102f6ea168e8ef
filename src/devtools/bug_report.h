#pragma once

#include <string_view>

#include "engine/base/event.h"

// Mail to the developers, through the server of the settings. Each answers whether sending has begun. With onSent the
// mail goes in the background; without, the call waits for it. A failure is logged and calls onSendFailed instead.
namespace Global {

bool SendSmtpMail(std::string_view subjectLine, std::string_view emailContents, Action onSent, Action onSendFailed);
bool SendSmtpMail(std::string_view emailContents, Action onSent, Action onSendFailed);

// A numbered report with the player's words, the device, the test groups and the save. Calls back however it ends.
bool SendSaveDataToDevTeam(std::string_view userExplanation, const Action& onSentCompleted);

}  // namespace Global
