#include "platform/web/web_request.h"

#include <fmt/format.h>

#include "platform/settings.h"
#include "platform/web/transfer.h"

WebRequest::WebRequest(std::string_view server, std::string_view path, const std::vector<std::string>& headers,
                       std::optional<float> timeoutSeconds)
    : url(JoinUrl(server, path)) {
    if (server.empty()) {
        error = "No server is set";
        return;
    }
    constexpr long mostRedirects = 5;
    transfer = std::make_unique<Transfer>(url, "http,https",
                                          timeoutSeconds.value_or(Settings::Current().servers.timeoutSeconds));
    transfer->SetList(CURLOPT_HTTPHEADER, headers);
    transfer->Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->Set(CURLOPT_MAXREDIRS, mostRedirects);
    if (url.starts_with("https:")) transfer->Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() {
    if (!transfer) return true;
    if (!transfer->Step()) return false;

    error = transfer->Error();
    text = transfer->Received();
    const long status = transfer->ResponseCode();
    if (error.empty() && status / 100 != 2) error = fmt::format("HTTP status {}", status);
    transfer.reset();
    return true;
}

std::string JoinUrl(std::string_view server, std::string_view path) {
    if (server.ends_with('/')) server.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", server, path);
}
