/*
 * Sends one plain-text mail from the report address to itself through a Transfer. Send sets up the
 * connection, the envelope and the upload, then either steps the transfer once a frame until
 * onDone is called, or loops here until it ends.
 */
#include "platform/web/mail.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/settings.h"
#include "platform/web/transfer.h"

namespace {

constexpr float timeoutSeconds = 20.0f;
constexpr int implicitTlsPort = 465;

// A line break in a header would let its text add headers of its own.
std::string OneLine(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\r", " "), "\n", " "); }

// Carriage returns go first, so "a\r\nb" and "a\nb" both become "a\r\nb" with no doubled return.
// The empty line after the headers starts the body.
std::string Compose(const std::string& address, std::string_view subject, std::string_view body) {
    return fmt::format(
        "From: <{0}>\r\nTo: <{0}>\r\nSubject: {1}\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n\r\n{2}\r\n",
        address, OneLine(subject), ReplaceAll(ReplaceAll(body, "\r", ""), "\n", "\r\n"));
}

// Each posted call holds the shared pointer, which keeps the transfer alive between frames. It
// posts another only while the exchange is unfinished, so onDone runs once.
void StepEachFrame(std::shared_ptr<Transfer> transfer, std::function<void(const std::string&)> onDone) {
    World::Current().Post([transfer, onDone] {
        if (transfer->Step()) {
            onDone(transfer->Error());
        } else {
            StepEachFrame(transfer, onDone);
        }
    });
}

}  // namespace

void Mail::Send(std::string_view subject, std::string_view body, std::function<void(const std::string&)> onDone) {
    const Settings::Mail& mail = Settings::Current().mail;
    if (mail.server.empty() || mail.address.empty()) throw std::runtime_error("no mail server or address is set");

    const std::string url =
        fmt::format("{}://{}:{}", mail.port == implicitTlsPort ? "smtps" : "smtp", mail.server, mail.port);
    const std::string address = OneLine(mail.address);
    const auto transfer = std::make_shared<Transfer>(url, "smtp,smtps", timeoutSeconds);
    // Port 465 speaks TLS from the first byte. On other ports the connection starts plain, and
    // this option makes the transfer fail unless it can be upgraded.
    transfer->Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!mail.account.empty()) {
        transfer->Set(CURLOPT_USERNAME, mail.account.c_str());
        transfer->Set(CURLOPT_PASSWORD, mail.password.c_str());
    }
    transfer->Set(CURLOPT_MAIL_FROM, address.c_str());
    transfer->SetList(CURLOPT_MAIL_RCPT, {address});
    transfer->SetUpload(Compose(address, subject, body));

    if (onDone) {
        StepEachFrame(transfer, std::move(onDone));
        return;
    }
    // Blocks the caller, though each Step waits briefly for the network, so the empty body does
    // not spin at full speed.
    while (!transfer->Step()) {
    }
    if (!transfer->Error().empty()) throw std::runtime_error(transfer->Error());
}
