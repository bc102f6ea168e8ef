/*
 * Sends mail to the developers and turns the outcome into callbacks. SendSaveDataToDevTeam
 * composes a numbered report and passes it to SendSmtpMail, which wraps the callbacks for
 * Mail::Send. Errors reported later and errors thrown at once both end in Fail.
 */
#include "devtools/bug_report.h"

#include "core/global.h"
#include "core/save/extended_player_prefs.h"
#include "engine/base/log.h"
#include "platform/web/mail.h"
#include "services/remote/ab_testing_handler.h"

namespace {

void Fail(std::string_view reason, const Action& onSendFailed) {
    Log::Error("Failed to send mail because {}", reason);
    if (onSendFailed) onSendFailed();
}

}  // namespace

bool Global::SendSmtpMail(std::string_view subjectLine, std::string_view emailContents, Action onSent,
                          Action onSendFailed) {
    // Stays empty when there is no onSent, which is what makes the call wait.
    std::function<void(const std::string&)> onDone;
    if (onSent) {
        // onSent is moved in, but onSendFailed is copied because the catch block below may still
        // need it.
        onDone = [onSent = std::move(onSent), onSendFailed](const std::string& error) {
            // An empty error text means success.
            if (!error.empty()) return Fail(error, onSendFailed);
            onSent();
        };
    }
    try {
        Mail::Send(subjectLine, fmt::format("{}\n\n\nKind wishes and best regards,\nMail Bot", emailContents), onDone);
        return true;
    } catch (const std::runtime_error& error) {
        // Only runtime errors become a false result; other exceptions pass on to the caller.
        Fail(error.what(), onSendFailed);
        return false;
    }
}

bool Global::SendSmtpMail(std::string_view emailContents, Action onSent, Action onSendFailed) {
    return SendSmtpMail("Automated Mail Bot Email", emailContents, std::move(onSent), std::move(onSendFailed));
}

bool Global::SendSaveDataToDevTeam(std::string_view userExplanation, const Action& onSentCompleted) {
    // Saturating, so a count at the int maximum stays there instead of overflowing.
    const int number = SaturatingAdd(ExtendedPlayerPrefs::GetInt(TimesSentBugReportPrefKey), 1);
    // Stored before sending, so a failed report still uses up its number.
    ExtendedPlayerPrefs::SetInt(TimesSentBugReportPrefKey, number);

    const std::string version = EventAnalytics::ClientVersion();
    const std::string& user = EventAnalytics::UserId();
    const std::string subject = fmt::format("Bug Report (v{}) (ANDROID): ({}{} Report From User: {})", version, number,
                                            GetCounterSuffix(number), user);
    const std::string body = fmt::format(
        "{}\n\nDelta DNA User ID:\n{}\n\nVersion:\n{}\n\nDevice Info:\nANDROID => {}\n\nA/B Grouping:\n{}\n\nSave "
        "Data:\n{}",
        userExplanation, user, version, Settings::Current().device.model, ABTestingHandler::GetABTestAssignmentLogs(),
        ExtendedPlayerPrefs::SerialisePlayerPrefs());
    // The same callback serves both outcomes.
    return SendSmtpMail(subject, body, onSentCompleted, onSentCompleted);
}
