/*
 * Links the advert network's offerwall to the game through a single manager, whose presence also
 * marks the offerwall as started. The network's events come in through the subscriptions made when
 * the manager is created: availability is stored and passed on, and credits go to the listeners
 * before they are added to a saved total. When the offerwall closes, the manager asks the network
 * for credits on the following frame.
 */
#include "economy/offerwall/offerwall_manager.h"

#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/adverts/offerwall_network.h"
#include "services/analytics/analytics_manager.h"

namespace {

constexpr std::string_view totalCreditsKey = "Offerwall_Total_Credits";

// The events live here and not in the manager, so that listeners can subscribe before the
// offerwall has started, while there is no instance.
struct OfferwallState {
    Ref<OfferwallManager> instance;
    Event<> onAvailabilityChanged;
    Event<int> onReceivedRewards;
};

OfferwallState& State() { return World::Get<OfferwallState>(); }

}  // namespace

void OfferwallManager::InitializeOfferwall(const std::string& appId, const std::string& /*securityToken*/,
                                           const std::optional<std::string>& userId) {
    // A later call changes nothing, even with another user id.
    if (HasInitialized()) return;
    Node& node = World::Current().Root().AddChild("Offerwall Manager");
    // The instance and its network subscriptions must outlast the scene in which the offerwall was
    // started.
    node.KeepAcrossScenes();
    State().instance = node.Add<OfferwallManager>();
    OfferwallNetwork::Instance().Initialise(appId, userId.value_or(""));
    Log::Info("Initialising Offerwall with user id: {}", userId.value_or("NULL"));
}

void OfferwallManager::OnCreate() {
    OfferwallNetwork& network = OfferwallNetwork::Instance();
    network.availabilityChanged.Subscribe(this, [this](bool available) {
        Log::Info("[AdManager](Offerwall) Availability changed to {}", BoolText(available));
        // Stored before the event is raised, because listeners answer it by reading HasValidAd.
        offerwallAvailable = available;
        OnAvailabilityChanged()();
    });
    network.opened.Subscribe(this, [] { Log::Info("[AdManager](Offerwall) Offerwall opened"); });
    network.closed.Subscribe(this, [this] {
        Log::Info("[AdManager](Offerwall) Offerwall closed");
        StartRoutine(AskForCreditsNextFrame());
    });
    network.showFailed.Subscribe(this, [](const OfferwallNetwork::Error& error) {
        Log::Info("[AdManager](Offerwall) Offerwall failed to open with error code {}: {}", error.code,
                  error.description);
    });
    network.credited.Subscribe(this, [this](const OfferwallNetwork::CreditNotice& notice) {
        Log::Info("[AdManager](Offerwall) OfferwallAdCreditedEvent, awarded credits = {} totalCredits = {}",
                  notice.credits, notice.totalCredits);
        // The amount comes as text, and one that can't be read as a number counts as 0. Each
        // notice gets a routine of its own, so several that arrive during start-up wait side by
        // side and none replaces another.
        StartRoutine(PassOnCredits(ParseInt(notice.credits).value_or(0)));
    });
    network.creditRequestFailed.Subscribe(this, [](const OfferwallNetwork::Error& error) {
        Log::Info("[AdManager](Offerwall) Offerwall failed to get credit total, error code {}: {}", error.code,
                  error.description);
    });
}

void OfferwallManager::OnAppPause(bool paused) { OfferwallNetwork::Instance().SetAppPaused(paused); }

bool OfferwallManager::HasInitialized() { return static_cast<bool>(State().instance); }

bool OfferwallManager::HasValidAd(std::string_view /*placementId*/) {
    // The first test guards the second, which needs an instance to read from.
    return HasInitialized() && State().instance->offerwallAvailable;
}

void OfferwallManager::ShowOfferwall(const std::string& placementId) {
    if (!HasInitialized()) return;
    // Sent before the network is asked, so it counts attempts to open, including those that the
    // network then reports as failed.
    AnalyticsManager::SendAnalyticsEvent("offerwallOpened");
    OfferwallNetwork::Instance().Show(placementId);
}

void OfferwallManager::RequestRewards() {
    if (HasInitialized()) GetOfferwallCredits();
}

void OfferwallManager::GetOfferwallCredits() { OfferwallNetwork::Instance().RequestCredits(); }

int OfferwallManager::TotalOfferwallCredits() { return ExtendedPlayerPrefs::GetInt(totalCreditsKey); }

Event<>& OfferwallManager::OnAvailabilityChanged() { return State().onAvailabilityChanged; }

Event<int>& OfferwallManager::OnReceivedRewards() { return State().onReceivedRewards; }

Routine OfferwallManager::PassOnCredits(int credits) {
    co_await Until(MasterManager::Initialized);
    OnReceivedRewards()(credits);
    // Last, so that the gems are in the save that this writes.
    AddToTotalCredits(credits);
}

Routine OfferwallManager::AskForCreditsNextFrame() {
    // The wait lets the network finish telling of the closing before it is called again.
    co_await NextFrame();
    GetOfferwallCredits();
}

void OfferwallManager::AddToTotalCredits(int credits) {
    // The sum stops at the largest integer instead of wrapping round to a negative total.
    ExtendedPlayerPrefs::SetInt(totalCreditsKey, SaturatingAdd(TotalOfferwallCredits(), credits));
    ExtendedPlayerPrefs::Save();
}
