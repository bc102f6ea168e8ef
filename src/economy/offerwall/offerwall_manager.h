#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

// The game's side of the offerwall, a page of advertisers' offers that pay gems. It starts once the attribution id is
// known; until then nothing can be shown.
class OfferwallManager final : public Component {
public:
    static void InitializeOfferwall(const std::string& appId, const std::string& securityToken,
                                    const std::optional<std::string>& userId = {});
    static bool HasInitialized();

    static bool HasValidAd(std::string_view placementId = {});
    static void ShowOfferwall(const std::string& placementId = {});
    // The network loads its page by itself.
    static void RequestOfferwall(std::string_view /*placementId*/ = {}) {}

    static void RequestRewards();
    static void GetOfferwallCredits();
    static int TotalOfferwallCredits();

    static Event<>& OnAvailabilityChanged();
    // Credits that arrive during start-up wait for its end.
    static Event<int>& OnReceivedRewards();

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;

    static Routine PassOnCredits(int credits);
    static Routine AskForCreditsNextFrame();
    static void AddToTotalCredits(int credits);

    bool offerwallAvailable = false;
};
