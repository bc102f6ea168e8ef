/*
 * Runs one libcurl exchange in small steps, without a thread of its own. The constructor sets the
 * common options, callers add theirs before the first Step, and each Step moves the exchange on
 * until Finish records the result. Receive and Supply are called by libcurl during a Step and work
 * on the buffers of the object.
 */
#include "platform/web/transfer.h"

#include <stdexcept>

#include "platform/settings.h"

namespace {

constexpr std::size_t largestAnswer = 2'000'000;
// A game that is simulated faster than real time would otherwise run through minutes before any server could answer.
constexpr int millisecondsPerStep = 3;

}  // namespace

Transfer::Transfer(const std::string& url, const char* allowedProtocols, float timeoutSeconds) {
    // A static local is initialised once, so further transfers do not repeat the global set-up.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    driver = curl_multi_init();
    handle = curl_easy_init();
    if (!driver || !handle) {
        Finish(CURLE_FAILED_INIT);
        return;
    }

    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, allowedProtocols);
    // At least 1, because libcurl takes 0 as no time-out: 0.0001 seconds would round to that.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000)));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name server that does not answer.
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this pointer, so the object must stay at one address.
    Set(CURLOPT_WRITEDATA, this);

    const std::string& certificates = Settings::Current().servers.trustedCertificates;
    if (!certificates.empty()) {
        Set(CURLOPT_CAINFO, certificates.c_str());
        // Clears the default directory, so that only the roots in the named file count.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

Transfer::~Transfer() {
    if (started) curl_multi_remove_handle(driver, handle);
    curl_easy_cleanup(handle);
    curl_multi_cleanup(driver);
    // The lists go last, since libcurl does not copy them and the handle refers to them until it
    // is cleaned up.
    for (curl_slist* list : lists) curl_slist_free_all(list);
}

void Transfer::SetList(CURLoption option, const std::vector<std::string>& lines) {
    // A reference to the stored pointer, so each append updates the entry that the destructor
    // frees.
    curl_slist*& list = lists.emplace_back(nullptr);
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
    Set(option, list);
}

void Transfer::SetUpload(std::string bytes) {
    upload = std::move(bytes);
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_READFUNCTION, &Supply);
    Set(CURLOPT_READDATA, this);
}

bool Transfer::Step() {
    // Further calls after the end change nothing, and a transfer that could not be set up ends
    // here without touching its handles.
    if (finished) return true;
    if (!started) curl_multi_add_handle(driver, handle);
    started = true;

    int count = 0;
    curl_multi_poll(driver, nullptr, 0, millisecondsPerStep, nullptr);
    if (curl_multi_perform(driver, &count) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
    } else if (const CURLMsg* message = curl_multi_info_read(driver, &count)) {
        Finish(message->data.result);
    }
    return finished;
}

long Transfer::ResponseCode() const {
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

void Transfer::Finish(CURLcode result) {
    finished = true;
    // An earlier text is kept, so "The answer is too long" is not replaced by libcurl's general
    // write error.
    if (result != CURLE_OK && error.empty()) error = curl_easy_strerror(result);
}

std::size_t Transfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.received.size() + size * count > largestAnswer) {
        self.error = "The answer is too long";
        self.received.clear();
        // Taking fewer bytes than were offered makes libcurl abort. With 1,999,000 bytes held,
        // another 2,000 would pass the limit.
        return 0;
    }
    self.received.append(bytes, size * count);
    return size * count;
}

std::size_t Transfer::Supply(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    const std::size_t copied = self.upload.copy(bytes, size * count);
    // What was handed over is removed, so the next call continues behind it. Once nothing is left,
    // the 0 returned tells libcurl that the upload is complete.
    self.upload.erase(0, copied);
    return copied;
}
