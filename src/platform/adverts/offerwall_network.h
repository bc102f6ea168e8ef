#pragma once

#include <string>

#include "engine/base/event.h"

class SystemSheet;

// An advertising network's page of offers, which pays in credits. On the desktop it is a placeholder sheet with one
// sample offer. Events come in a later frame.
class OfferwallNetwork {
public:
    struct Error {
        int code = 0;
        std::string description;
    };
    // The network sends its numbers as texts.
    struct CreditNotice {
        std::string credits;
        std::string totalCredits;
    };

    static OfferwallNetwork& Instance();

    void Initialise(const std::string& appId, const std::string& userId);
    void SetAppPaused(bool paused);
    void Show(const std::string& placement);
    // Answers with the credits earned since the last request, if there are any.
    void RequestCredits();

    Event<bool> availabilityChanged;
    Event<> opened;
    Event<> closed;
    Event<const Error&> showFailed;
    Event<const CreditNotice&> credited;
    Event<const Error&> creditRequestFailed;

private:
    bool available = false;
    int unclaimedCredits = 0;
    int totalCredits = 0;
    Ref<SystemSheet> sheet;
};
