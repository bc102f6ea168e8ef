#pragma once

#include <string>

#include "engine/scene/component.h"

// Asks the player to rate the game, and opens its page in the app store. An iPhone's store knows the game by a number,
// which is looked up once and then kept.
class RateMe final : public Component {
public:
    enum class InitStates { Uninitialised, Initialising, Ready };
    enum class URLType { Manual, AppleSearchAPI };

    URLType urlType = URLType::AppleSearchAPI;
    std::string appleGameID;  // For Manual.

    void InitRateMe();
    bool ShowRateMe();  // False when the prompt is not ready.
    void OpenAppStore() const;
    static bool CompareVersionNum(float /*version*/) { return false; }

private:
    Routine LookUpStoreId();

    std::string appID;
    InitStates initState = InitStates::Uninitialised;
};

namespace iOSReviewRequest {

// Only an iPhone has a rating prompt of its own.
inline void Request() {}

}  // namespace iOSReviewRequest
