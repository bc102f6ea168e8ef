/*
 * Drives the panel manager through openings, closings, switches and back presses, and checks the
 * order in which it reports them. The fixture builds six panels and subscribes to their four kinds
 * of moments, which are written down as text. A test calls `Start`, makes its requests, and lets
 * `Settle` run until the manager is idle and hand over the moments so far. `Showing` looks at the
 * canvases instead, so reports and visible state are checked apart. One long test sends random
 * requests and compares the outcome with a simple model.
 */
#include "ui/panels/panel_manager.h"

#include <random>

#include "engine/base/strings.h"
#include "ui/interface_test.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_notifier.h"

namespace {

using enum PanelID;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::array panelIds{MainMenu, Settings, Collection, Nav, Store, Pause};

// Counts the frames in which it was updated, which shows whether a panel's components are running.
struct Ticker final : Component {
    void OnFrame() override { ++frames; }
    int frames = 0;
};

class Panels : public InterfaceTest {
protected:
    Panels() { Build(); }

    void Build() {
        manager = Root().AddChild("Panels").Add<PanelManager>();
        double seconds = transitionSeconds;
        for (const PanelID id : panelIds) {
            panels[id] = AddEntityNode(manager->GetNode(), EnumName(id), seconds).Add<Panel>(id);
            // Each panel takes 0.02 seconds longer than the one before, from 0.20 for MainMenu to
            // 0.30 for Pause. Transitions that start together thus end in a known order, on which
            // several expected lists rely.
            seconds += 0.02;
        }
        // Nav accompanies other screens, so a back press should not lead to it.
        panels[Nav]->addToNavigationHistory = false;
    }

    // Starts with the main menu open, and writes down every moment from then on.
    void Start() {
        // The main menu opens during this second, before anyone subscribes, so its opening is not
        // among the moments.
        RunFor(1);
        for (const PanelID id : panelIds) {
            PanelManager::SubscribePreEnable(id, &Root(), [this, id] { moments.push_back(EnumName(id) + " opening"); });
            PanelManager::SubscribePostEnable(id, &Root(), [this, id] { moments.push_back(EnumName(id) + " open"); });
            PanelManager::SubscribePreDisable(id, &Root(),
                                              [this, id] { moments.push_back(EnumName(id) + " closing"); });
            PanelManager::SubscribeOnDisable(id, &Root(), [this, id] { moments.push_back(EnumName(id) + " closed"); });
        }
    }

    std::vector<std::string> Settle() {
        RunFor(3);
        EXPECT_EQ(PanelManager::CurrentTransitionState(), PanelManager::TransitionState::Idle);
        // Taking the list empties it, so the next call returns just what happened since.
        return std::exchange(moments, {});
    }

    std::set<PanelID> Showing() const {
        std::set<PanelID> showing;
        for (const auto& [id, panel] : panels) {
            // Asks the canvas rather than the manager, so a panel that is visible against the
            // manager's own records is noticed. The set is sorted by id, whatever the order of
            // opening.
            if (panel->GetNode().Get<Canvas>()->IsEnabled()) showing.insert(id);
        }
        return showing;
    }

    Ref<PanelManager> manager;
    std::map<PanelID, Ref<Panel>> panels;
    std::vector<std::string> moments;
};

TEST_F(Panels, OnlyOpenScreensWork) {
    panels[MainMenu]->panelsToShow = {Nav};
    const auto& ticker = panels[Store]->GetNode().Add<Ticker>();
    auto& neverSwitched = panels[Store]->GetNode().Add<Ticker>();
    // Switched off by hand before the start, so opening the panel must not switch it on.
    neverSwitched.SetEnabled(false);
    Start();
    EXPECT_THAT(Showing(), ElementsAre(MainMenu, Nav));
    EXPECT_EQ(ticker.frames, 0);

    PanelManager::EnablePanel(Store, true);
    Frames(5);
    PanelManager::DisablePanel(Store, true);
    Frames(5);
    // Five frames ran with the panel open and five after it closed, and only the first five may
    // count.
    EXPECT_EQ(ticker.frames, 5);
    EXPECT_EQ(neverSwitched.frames, 0);
    // No panel with this id was built, which is an error of the caller and not a request to
    // ignore.
    EXPECT_THROW(PanelManager::EnablePanel(HUD), std::logic_error);
}

TEST_F(Panels, TwoPanelsWithOneIdStopTheStart) {
    // With a duplicate id the manager does not initialise at all, so even the main menu stays
    // closed.
    AddEntityNode(manager->GetNode(), "Twin").Add<Panel>(Store);
    Start();
    EXPECT_FALSE(PanelManager::Initialised());
    EXPECT_FALSE(PanelManager::IsPanelEnabled(MainMenu));
    EXPECT_EQ(Logged("Another panel of the same ID Store"), 1);
}

TEST_F(Panels, AnOpeningWaitsForWhatIsPlaying) {
    Start();
    PanelManager::SwitchToScreen(MainMenu, Store);
    EXPECT_THAT(Settle(), ElementsAre("MainMenu closing", "MainMenu closed", "Store opening", "Store open"));

    PanelManager::EnablePanel(Pause);
    PanelManager::EnablePanel(Nav);
    // Asking twice for a waiting panel must not open it twice. `IsPanelEnabledCheckAll` counts the
    // waiting request as well, although Pause is still opening.
    PanelManager::EnablePanel(Nav);
    EXPECT_TRUE(PanelManager::IsPanelEnabledCheckAll(Nav));
    EXPECT_THAT(Settle(), ElementsAre("Pause opening", "Pause open", "Nav opening", "Nav open"));

    PanelManager::DisablePanel(Nav);
    PanelManager::EnablePanel(Nav);
    EXPECT_THAT(Settle(), ElementsAre("Nav closing", "Nav closed", "Nav opening", "Nav open"));

    // The main menu closed in the first switch, so there is no closing to wait for and Settings
    // starts within the call.
    PanelManager::SwitchToScreen(MainMenu, Settings);
    EXPECT_TRUE(PanelManager::IsPanelEnabling(Settings)) << "the screen to leave was closed already";
}

// A screen asked back while it leaves opens as soon as it is gone; a batch waits for everything that is leaving.
TEST_F(Panels, ABatchWaitsForEveryClosing) {
    const struct {
        void (*reopen)(PanelID);
        std::vector<std::string> moments;
    } cases[] = {
        {[](PanelID id) { PanelManager::EnablePanel(id); },
         {"MainMenu closed", "MainMenu opening", "Pause closed", "MainMenu open"}},
        {[](PanelID id) { PanelManager::EnableMultiple({id}); },
         {"MainMenu closed", "Pause closed", "MainMenu opening", "MainMenu open"}},
    };
    for (const auto& c : cases) {
        NewWorld();
        Build();
        Start();
        PanelManager::EnablePanel(Pause);
        Settle();
        PanelManager::DisableMultiple({MainMenu, Pause});
        EXPECT_THAT(std::exchange(moments, {}), ElementsAre("MainMenu closing", "Pause closing"));
        // Two frames are far less than the 0.20 seconds of the shorter closing, so the request
        // arrives while both are leaving.
        Frames(2);
        c.reopen(MainMenu);
        EXPECT_EQ(Settle(), c.moments);
    }
}

TEST_F(Panels, AButtonLeadsFromItsOwnPanel) {
    auto& notifier = panels[Store]->GetNode().AddChild("Button").Add<PanelNotifier>();
    // The notifier is told just where to go. It takes the panel to leave from its place below
    // Store, so the main menu stays open.
    notifier.panelToSwitchTo = Settings;
    Start();
    PanelManager::EnablePanel(Store);
    Settle();
    notifier.SwitchPanels();
    EXPECT_THAT(Settle(), ElementsAre("Store closing", "Store closed", "Settings opening", "Settings open"));
}

TEST_F(Panels, CompanionsComeAndGoWithTheirPanel) {
    panels[Store]->panelsToShow = {Nav};
    panels[Store]->panelsNotToShow = {MainMenu};
    Start();
    PanelManager::EnablePanel(Store);
    // The unwanted main menu leaves first. Store and Nav then open together, and Nav finishes
    // earlier because it takes 0.26 seconds against 0.28.
    EXPECT_THAT(Settle(), ElementsAre("MainMenu closing", "MainMenu closed", "Store opening", "Nav opening", "Nav open",
                                      "Store open"));
}

TEST_F(Panels, AWithdrawnOpeningStaysWithdrawn) {
    Start();
    PanelManager::EnablePanel(Store);
    PanelManager::EnablePanel(Settings);
    // Settings is still waiting for Store here, so it is taken out of the queue and reports
    // nothing, neither opening nor closing.
    PanelManager::DisablePanel(Settings);
    EXPECT_THAT(Settle(), ElementsAre("Store opening", "Store open"));
}

TEST_F(Panels, AnOvertakenTransitionIsNotReported) {
    Start();
    PanelManager::EnablePanel(Store);
    // Three frames are 0.05 seconds of a transition of 0.28, so both the opening and the closing
    // are cut short. Neither may report its end; the instant opening reports its start and end as
    // usual.
    Frames(3);
    PanelManager::DisablePanel(Store);
    Frames(3);
    PanelManager::EnablePanel(Store, true);
    EXPECT_THAT(Settle(), ElementsAre("Store opening", "Store closing", "Store opening", "Store open"));
    EXPECT_THAT(Showing(), ElementsAre(MainMenu, Store));
}

TEST_F(Panels, SubscribersMayStartTheNextTransition) {
    Start();
    // Nav is asked for while Store opens, so it waits. When Store is open, its other subscriber
    // starts the switch, and Nav and Settings both begin after Store has closed. Settings ends
    // first, with 0.22 seconds against 0.26.
    PanelManager::SubscribePreEnable(Store, &Root(), [] { PanelManager::EnablePanel(Nav); });
    PanelManager::SubscribePostEnable(Store, &Root(), [] { PanelManager::SwitchToScreen(Store, Settings); });
    PanelManager::EnablePanel(Store);
    EXPECT_THAT(Settle(), ElementsAre("Store opening", "Store open", "Store closing", "Store closed", "Nav opening",
                                      "Settings opening", "Settings open", "Nav open"));
}

TEST_F(Panels, ASubscriberThatThrowsHoldsNothingUp) {
    Start();
    PanelManager::SubscribeOnDisable(MainMenu, &Root(), [] { throw std::runtime_error("broken screen"); });
    // The fixture fails on exceptions that were not announced. This one is caught by the engine,
    // and the waiting Store must open all the same.
    expectedExceptions = 1;
    PanelManager::SwitchToScreen(MainMenu, Store);
    Settle();
    EXPECT_THAT(Showing(), ElementsAre(Store));
}

// Whatever was asked of a panel last, by the player or by a subscriber, is how it ends up.
TEST_F(Panels, RandomRequestsAlwaysSettleAsLastAsked) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        NewWorld();
        Build();
        panels[Pause]->usesAnimationTriggers = true;
        Start();

        std::mt19937 random(seed);
        // The model: it holds the panels that should be open if every request so far is carried
        // out in order.
        std::set<PanelID> wanted{MainMenu};
        int budget = 0;
        const auto request = [&] {
            // Subscribers make requests too, and those set off further moments. The budget ends
            // this chain, since a request without any left does nothing.
            if (budget-- <= 0) return;
            const PanelID id = panelIds[random() % panelIds.size()];
            const PanelID other = panelIds[random() % panelIds.size()];
            const bool instant = random() % 5 == 0;
            const auto kind = random() % 3;
            if (kind == 0) {
                // The model changes before the call, because the call can run subscribers that
                // make requests of their own. Those are newer and must have the last word.
                wanted.insert(id);
                PanelManager::EnablePanel(id, instant);
            } else if (kind == 1) {
                wanted.erase(id);
                PanelManager::DisablePanel(id, instant);
            } else {
                // The two ids can be the same. Erasing first and inserting second means that such
                // a switch leaves the panel open.
                wanted.erase(id);
                wanted.insert(other);
                PanelManager::SwitchToScreen(id, other);
            }
        };
        const auto sometimes = [&] {
            if (random() % 3 == 0) request();
        };
        for (const PanelID id : panelIds) {
            for (const auto subscribe : {PanelManager::SubscribePreEnable, PanelManager::SubscribePostEnable,
                                         PanelManager::SubscribePreDisable, PanelManager::SubscribeOnDisable}) {
                subscribe(id, &Root(), sometimes);
            }
        }

        // Panels without an entry start from an empty string, which is why `opening` may follow
        // it.
        std::map<std::string, std::string> lastMoment{{"MainMenu", "open"}};
        // For each moment, the ones that may come before it for the same panel. An opening may
        // follow a closing directly, because an overtaken transition does not report its end, but
        // `open` needs an opening and `closed` a closing just before.
        const std::map<std::string, std::set<std::string>> mayFollow{{"opening", {"", "closing", "closed"}},
                                                                     {"open", {"opening"}},
                                                                     {"closing", {"opening", "open"}},
                                                                     {"closed", {"closing"}}};
        for (int round = 0; round < 150; ++round) {
            SCOPED_TRACE(fmt::format("seed {}, round {}", seed, round));
            // Up to 12 requests a round, shared with the subscribers, with 0 to 9 frames between
            // them, so that many land in the middle of a transition. The loop ends with the budget
            // spent, so nothing new is asked while the panels settle.
            for (budget = 12; budget > 0; Frames(static_cast<int>(random() % 10))) request();
            for (const std::string& entry : Settle()) {
                const auto words = Split(entry, ' ');
                ASSERT_THAT(mayFollow.at(words[1]), testing::Contains(std::exchange(lastMoment[words[0]], words[1])))
                    << entry;
            }
            ASSERT_EQ(Showing(), wanted);
        }
    }
}

TEST_F(Panels, BackRetracesThePlayersWay) {
    Start();
    // The press counts as handled although there is nowhere to go back to.
    EXPECT_TRUE(PanelManager::AndroidBackButton());
    EXPECT_THAT(Settle(), IsEmpty()) << "there is nothing before the main menu";

    PanelManager::SwitchToScreen(MainMenu, Store);
    PanelManager::EnablePanel(Nav);
    Settle();
    PanelManager::EnablePanel(Settings);
    Settle();
    // MainMenu stays in the history although the switch closed it, and Nav is left out because of
    // its setting.
    EXPECT_THAT(PanelManager::NavigationHistory(), ElementsAre(MainMenu, Store, Settings));

    PanelManager::AndroidBackButton();
    EXPECT_THAT(Settle(), ElementsAre("Settings closing", "Settings closed"));
    panels[Store]->allowAndroidBackButton = false;
    // Store is now the latest screen and refuses the press, so the call returns false.
    EXPECT_FALSE(PanelManager::AndroidBackButton());
    // Collection is not in the history, so the way back ends at its first screen: Store closes and
    // MainMenu opens again. Nav is not part of the history and stays.
    PanelManager::ReturnToScreen(Collection);
    Settle();
    EXPECT_THAT(Showing(), ElementsAre(MainMenu, Nav));
    EXPECT_THAT(PanelManager::NavigationHistory(), ElementsAre(MainMenu));
}

TEST_F(Panels, AnIgnoredBackPressLeavesTheHistoryAlone) {
    bool busy = true;
    // A subscriber decides for itself what a back press does. While it does nothing, Store must
    // stay in the history, or the next press would skip it.
    panels[Store]->onAndroidBackButton.Subscribe([&] {
        if (!busy) PanelManager::DisablePanel(Store);
    });
    Start();
    PanelManager::EnablePanel(Store, true);
    PanelManager::AndroidBackButton();
    EXPECT_THAT(PanelManager::NavigationHistory(), ElementsAre(MainMenu, Store));
    busy = false;
    PanelManager::AndroidBackButton();
    EXPECT_THAT(PanelManager::NavigationHistory(), ElementsAre(MainMenu));
}

}  // namespace
