#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Transfer;

// A GET over https, or over plain http to this machine alone (localhost, 127.x.x.x, [::1]). It carries no cookies,
// follows redirects only to https, and always ends: after the time-out at the latest. Dropping it cancels it.
//
//     WebRequest request("servers.levelData", server, "/table.csv");
//     while (!request.IsDone()) co_await NextFrame();
class WebRequest {
public:
    // With no server, or an address that is not allowed, the request has failed at once and nothing is contacted; the
    // log names the setting that holds the address. Headers are "Name: value".
    WebRequest(std::string_view setting, std::string_view server, std::string_view path,
               const std::vector<std::string>& headers = {}, std::optional<float> timeoutSeconds = {});
    ~WebRequest();

    // Moves the request on, so ask once a frame.
    bool IsDone();

    const std::string& Url() const { return url; }
    bool Failed() const { return !error.empty(); }  // No answer, or one whose status is not a success.
    const std::string& Error() const { return error; }
    const std::string& Text() const { return text; }

private:
    std::unique_ptr<Transfer> transfer;
    std::string url;
    std::string error;
    std::string text;
};

// The server's address and the path, with one slash between them.
std::string JoinUrl(std::string_view server, std::string_view path);
