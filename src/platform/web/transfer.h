#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>
#include <vector>

// One exchange with a server, stepped from the main loop. What web requests and mail have in common: a time-out, a
// limit on the answer's size, and certificates that must reach a trusted root and name the host.
class Transfer {
public:
    Transfer(const std::string& url, const char* allowedProtocols, float timeoutSeconds);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle, option, value);
    }
    void SetList(CURLoption option, const std::vector<std::string>& lines);
    void SetUpload(std::string bytes);

    // Does what can be done now. True once the exchange has ended, well or badly.
    bool Step();

    const std::string& Error() const { return error; }
    const std::string& Received() const { return received; }
    long ResponseCode() const;

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static std::size_t Supply(char* bytes, std::size_t size, std::size_t count, void* transfer);
    void Finish(CURLcode result);

    CURLM* driver = nullptr;
    CURL* handle = nullptr;
    std::vector<curl_slist*> lists;
    std::string upload;
    std::string received;
    std::string error;
    bool started = false;
    bool finished = false;
};
