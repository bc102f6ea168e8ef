#include "platform/web/web_request.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <cstdint>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/settings.h"
#include "platform/web/transfer.h"

namespace {

// Tests serve over plain http on this machine; nothing else may answer without a certificate.
bool IsThisMachine(const std::string& host) {
    if (EqualsIgnoringCase(host, "localhost")) return true;
    if (host.size() > 2 && host.starts_with('[') && host.ends_with(']')) {
        in6_addr address{};
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
               IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address{};
    constexpr std::uint32_t loopbackNetwork = 127;
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == loopbackNetwork;
}

// The protocols that an address may be fetched with, or none when it must not be contacted at all. The address is read
// by the same parser that will connect to it, so that the host it finds is the host that is asked: in
// "http://localhost@elsewhere/" that is "elsewhere". An address without a scheme is refused rather than guessed at.
const char* AllowedProtocols(const std::string& url) {
    CURLU* parts = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    const char* allowed = nullptr;
    if (parts && curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        if (EqualsIgnoringCase(scheme, "https")) {
            allowed = "https";
        } else if (EqualsIgnoringCase(scheme, "http") && IsThisMachine(host)) {
            allowed = "http,https";
        }
    }
    curl_free(host);
    curl_free(scheme);
    curl_url_cleanup(parts);
    return allowed;
}

}  // namespace

WebRequest::WebRequest(std::string_view setting, std::string_view server, std::string_view path,
                       const std::vector<std::string>& headers, std::optional<float> timeoutSeconds)
    : url(JoinUrl(server, path)) {
    if (server.empty()) {
        error = "No server is set";
        return;
    }
    const char* protocols = AllowedProtocols(url);
    if (!protocols) {
        Log::Error("[Web] The address in {} is not contacted: it must begin with https:// (or http:// to this machine)",
                   setting);
        error = "The address is not https";
        return;
    }
    constexpr long mostRedirects = 5;
    transfer =
        std::make_unique<Transfer>(url, protocols, timeoutSeconds.value_or(Settings::Current().servers.timeoutSeconds));
    transfer->SetList(CURLOPT_HTTPHEADER, headers);
    transfer->Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->Set(CURLOPT_MAXREDIRS, mostRedirects);
    transfer->Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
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
