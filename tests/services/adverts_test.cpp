/*
 * Plays interstitial and rewarded adverts through AdManager in a running game and checks what the
 * player sees, whether game time stands still, which callbacks run and what the analytics services
 * are told. The fixture starts with the level and timer gates open, so a test closes only the gate
 * it is about. Its helpers request an advert, run a few frames and read back the recorded events.
 * Adverts that don't fill, don't display or close early are brought about through the "simulate"
 * settings.
 */
#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "platform/adverts/mediation.h"
#include "platform/settings.h"
#include "services/adverts/ad_manager.h"
#include "support/services_test.h"

namespace {

class Adverts : public ServicesTest {
protected:
    // Nothing but the case in hand holds interstitials back.
    static Json Ungated(const Json& changes = Json::object()) {
        Json settings = {{"remote", {{"InterstitialAdsLevelUnlock", 0}, {"adsTimer", 0}}}};
        // The patch goes into nested objects instead of replacing them: a change of {"remote":
        // {"adsTimer": 90}} sets the timer to 90 and leaves InterstitialAdsLevelUnlock at 0.
        settings.merge_patch(changes);
        return settings;
    }

    // Asks for an interstitial and tells whether it came up. One that did is also closed here, so
    // calls can follow each other, and time must stand at scale 0 while it is open and run at 1
    // afterwards.
    bool ShowsInterstitial() {
        AdManager::ShowInterstitial("eor");
        Frames(2);
        if (!FindControl("Advert/Close")) return false;
        EXPECT_EQ(Time::Scale(), 0.0f);
        Tap("Advert/Close");
        EXPECT_EQ(Time::Scale(), 1.0f);
        return true;
    }

    // Clears both counters first, so they tell only of the latest request. The advert is left open
    // for the test to close.
    void AskForReward() {
        rewards = failures = 0;
        AdManager::ShowRewarded(
            "SpinWheel", [this] { ++rewards; }, [this] { ++failures; });
        Frames(2);
    }

    // Joins the statuses in the order they were sent, with a space after each one, which is why
    // the expected strings end in a space.
    std::string AdEvents() const {
        std::string statuses;
        for (const Json& event : SentEvents("adEvent")) statuses += event["adStatus"].get<std::string>() + " ";
        return statuses;
    }

    // "service event" for each report to an analytics service since the game started, without the worker thread's.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const std::string& line : Split(ReadFile(home / "services.jsonl").value_or(""), '\n')) {
            if (line.empty()) continue;
            const Json entry = Json::parse(line);
            const std::string service = entry.at("service");
            // The services write to the same record, and lines of other services are skipped here
            // because their place among these is not fixed.
            if (service == "events" || service == "design" || service == "social") {
                reports.push_back(service + " " + entry.at("event").get<std::string>());
            }
        }
        return reports;
    }

    // The parameters of the last event of that name, after the ones that every event carries.
    Json OwnParameters(std::string_view name) const {
        const Json all = SentEvents(name).back();
        Json own = Json::object();
        for (const auto& [key, value] : all.items()) {
            // Copying begins at deviceLocale, the last of the common parameters, and goes on from
            // there because the copy is then no longer empty. This relies on the JSON object
            // keeping its insertion order. The marker itself is erased at the end.
            if (!own.empty() || key == "deviceLocale") own[key] = value;
        }
        own.erase("deviceLocale");
        return own;
    }

    int rewards = 0;
    int failures = 0;
};

TEST_F(Adverts, EachGateHoldsAnInterstitialBack) {
    const Json none = Json::object();
    // Each row shuts one gate, through the save or the remote settings, and names the words that
    // the log must give as the reason.
    const struct {
        const char* reason;
        Json save, settings;
    } cases[] = {
        {"CanShowInterstitials being False", {{"NoAds", 1}}, none},
        {"being turned off by remote", none, {{"remote", {{"InterstitialAdsOn", false}}}}},
        {"being turned off via ABTesting", none, {{"remote", {{"A_InterstitialOn", false}}}}},
        {"campaign not high enough", none, {{"remote", {{"InterstitialAdsLevelUnlock", 1}}}}},
        {"user purchasing something", {{"Has_Purchased_Something", 1}}, none},
        {"being in an exclusion zone", none, {{"remote", {{"InterstitialExclusionList", "DE, us "}}}}},
        {"a cooldown", none, {{"remote", {{"adsTimer", 90}}}}},
        {"showing the days amount",
         {{"InterstitialsShownToday", 5}, {"FirstInterstitialToday", "2030-01-01T09:00"}},
         none},
    };
    for (const auto& c : cases) {
        Start(c.save, Ungated(c.settings));
        EXPECT_FALSE(ShowsInterstitial()) << c.reason;
        EXPECT_EQ(Logged(std::string("Skipping Showing Interstitials due to ") + c.reason), 1) << c.reason;

        // The same world with the same gate still shut now shows the advert, so nothing else was
        // holding it back.
        AdManager::SetIgnoreAdStops(true);
        EXPECT_TRUE(ShowsInterstitial()) << c.reason;
    }
}

TEST_F(Adverts, ADeviceWithoutACountryIsNotExcluded) {
    Start(Json::object(), Ungated({{"device", {{"country", ""}}}}));
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(Adverts, TheDailyCapOutlastsARestartAndEndsAfterADay) {
    Start(Json::object(), Ungated({{"remote", {{"InterstitialAdsPerDay", 2}}}}));
    EXPECT_TRUE(ShowsInterstitial());
    EXPECT_TRUE(ShowsInterstitial());
    // Two adverts have used up the cap of 2, and the count must come back from the save for the
    // third to be refused.
    Restart();
    Frames(3);
    EXPECT_FALSE(ShowsInterstitial());

    clock.Jump(TimeSpan::FromDays(1));
    EXPECT_TRUE(ShowsInterstitial());
    // The count starts afresh after a day: it is 1 for the advert just shown, not 3.
    EXPECT_EQ(AdManager::InterstitialsShownToday(), 1);
}

TEST_F(Adverts, ARewardedAdvertPaysOnceAndOnlyAfterItsCountdown) {
    // The refusal in the last line needs a cooldown, so 90 replaces the zero that Ungated sets.
    Start(Json::object(), Ungated({{"remote", {{"adsTimer", 90}}}}));
    clock.Jump(TimeSpan::FromHours(1));
    AskForReward();
    // Going back during the countdown must neither close the advert nor pay: there is no close
    // button yet and time still stands.
    PressBack();
    EXPECT_FALSE(FindControl("Advert/Close"));
    EXPECT_EQ(Time::Scale(), 0.0f);

    RunFor(3);
    // A tap on the picture counts as a click but pays nothing. Going back, now that the countdown
    // is over, closes the advert and pays.
    Tap("Advert/Picture");
    EXPECT_EQ(rewards, 0);
    PressBack();
    // The reward signal is raised once more by hand after the advert has paid, and the count must
    // stay at 1.
    Mediation::Instance().rewardReceived("a second time");
    Frames(3);

    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(AdEvents(), "STARTED REWARDED ENDED ");
    EXPECT_EQ(SentEvents("rewardedAdWatched").at(0)["placementId"], "SpinWheel");
    EXPECT_FALSE(SentEvents("AdClick").empty());
    EXPECT_TRUE(AdManager::RewardedAdAvailable());
    EXPECT_FALSE(ShowsInterstitial());
}

TEST_F(Adverts, ARewardedAdvertIsReportedToEachServiceUnderItsOwnNames) {
    // Without a rewarded advert an interstitial stands in. Then placementType and the design event
    // change, and REWARDED comes after ENDED instead of before it, while adType stays REWARDED and
    // fb_ad_type stays RV.
    const struct {
        Json simulate;
        std::vector<std::string> reports;
        const char *placementType, *lastStatus;
    } cases[] = {
        {Json::object(),
         {"events adEvent", "events rewardedAdWatched", "events adEvent", "social AdImpression",
          "design rewarded_ad_watched:desktop-rewarded", "events adEvent"},
         "RV",
         "ENDED"},
        {{{"rewardedNoFill", true}},
         {"events adEvent", "events rewardedAdWatched", "social AdImpression",
          "design rewarded_ad_watched:AdMobInterstitial", "events adEvent", "events adEvent"},
         "Interstitial",
         "REWARDED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placementType);
        Start(Json::object(), Ungated({{"simulate", c.simulate}}));
        // Starting the game sends reports of its own, so the number so far marks where those of
        // the advert begin.
        const std::size_t before = Reports().size();
        AskForReward();
        // Just past the three seconds of the countdown, so that the close button is there to tap.
        RunFor(3.1);
        Tap("Advert/Close");

        const std::vector<std::string> reports = Reports();
        EXPECT_EQ(std::vector(reports.begin() + static_cast<std::ptrdiff_t>(before), reports.end()), c.reports);
        EXPECT_EQ(OwnParameters("rewardedAdWatched"), (Json{{"adCompletionStatus", "COMPLETED"},
                                                            {"adProvider", "Max"},
                                                            {"placementId", "SpinWheel"},
                                                            {"placementType", c.placementType}}));
        EXPECT_EQ(OwnParameters("adEvent"),
                  (Json{{"adStatus", c.lastStatus}, {"adName", "SpinWheel"}, {"adType", "REWARDED"}}));
        EXPECT_EQ(SentTo("social", "AdImpression").back(),
                  (Json{{"fb_level", 0}, {"fb_ad_type", "RV"}, {"valueToSum", 0.0}}));
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(Adverts, HoweverElseARewardedRequestEndsTimeRunsAgain) {
    const struct {
        Json simulate;
        int rewards, failures;
        const char* events;
    } cases[] = {
        {{{"closedWithoutReward", true}}, 0, 1, "STARTED ENDED "},
        {{{"advertDisplayFails", true}}, 0, 1, "FAILED "},
        {{{"rewardedNoFill", true}}, 1, 0, "STARTED ENDED REWARDED "},
        {{{"rewardedNoFill", true}, {"advertDisplayFails", true}}, 0, 0, "FAILED "},
        {{{"rewardedNoFill", true}, {"interstitialNoFill", true}}, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simulate.dump());
        Start(Json::object(), Ungated({{"simulate", c.simulate}}));
        AskForReward();
        RunFor(3.1);
        // In the rows where nothing could be displayed there is no button, and tapping it
        // regardless would fail the test.
        if (FindControl("Advert/Close")) Tap("Advert/Close");
        EXPECT_EQ(AdEvents(), c.events);
        EXPECT_EQ(Time::Scale(), 1.0f);

        // A later interstitial must not pay what is left over, and adverts come back by themselves.
        Settings::Current().simulate = {};
        RunFor(10);
        EXPECT_TRUE(ShowsInterstitial());
        EXPECT_TRUE(AdManager::RewardedAdAvailable());
        // Compared only after the later interstitial has closed, so a callback left waiting from
        // the first request would show up here.
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(failures, c.failures);
    }
}

}  // namespace
