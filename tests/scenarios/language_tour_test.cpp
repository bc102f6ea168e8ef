#include <fmt/ranges.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <vector>

#include "playtest/auto_player.h"
#include "playtest/monkey.h"
#include "support/menu_test.h"
#include "ui/localisation/loc_languages.h"
#include "ui/localisation/loc_manager.h"

namespace {

using Json = nlohmann::ordered_json;

// A player who goes everywhere that a finger can reach, in each language that the settings offer, and reads every
// text on the way.
class LanguageTour : public MenuTest {
protected:
    void SwitchOn() {
        phone.reset();
        phone.emplace(TestPhone::Options{.home = home.Path()});
        Await("Splash");
        Read();
        Tap("Splash/Start");
    }

    // A new player in this language.
    void Begin(LocLanguages chosen) {
        const Json save{{"CurrentLanguage", ToInt(chosen)}};
        std::ofstream(home / "preferences.json") << Json{{"SavedValues", save.dump()}};
        SwitchOn();
    }

    void Read() {
        // The monkey may have changed it in the settings.
        const LocLanguages language = LocManager::Instance()->CurrentLanguage();
        const auto popup = ScreenView::Popup();
        const std::string screen =
            fmt::format("{}{}", fmt::join(ScreenView::Panels(), "+"), popup ? " popup:" + EnumName(*popup) : "");
        screens.insert(fmt::format("{} {}", EnumName(language), screen));
        static const std::regex unfilled(R"(\[[0-9]\])");
        for (const auto& shown : ScreenView::Texts()) {
            ++textsRead;
            const auto fault = [&](std::string_view what) {
                findings.insert(fmt::format("{} on {}: {} \"{}\"", EnumName(language), screen, what, shown.text));
            };
            if (shown.text.find("MISSING!") != std::string::npos) fault("missing");
            if (std::regex_search(shown.text, unfilled)) fault("unfilled");
            if (shown.lacksGlyphs) fault("no glyph");
            if (shown.overflows) fault("overflows");
        }
    }

    void Settle(double seconds = 1.2) {
        for (double waited = 0; waited < seconds; waited += 0.3) {
            phone->Wait(0.3);
            Read();
        }
    }

    // Back to the menu with nothing over it, by the back key or else by starting again.
    void BackToMenu() {
        for (int tries = 0; tries < 6; ++tries) {
            if (AtMenu()) return;
            Back();
            Read();
        }
        SwitchOn();
        for (int tries = 0; tries < 6 && !AtMenu(); ++tries) Back();
    }

    static bool AtMenu() { return CanTap("MainMenu/Play") && !ScreenView::Popup(); }

    static std::vector<std::string> ControlNames() {
        std::vector<std::string> names;
        for (const auto& control : ScreenView::Controls()) names.push_back(control.name);
        return names;
    }

    // Each control of the menu, and each control of what that opens.
    void VisitFromMenu() {
        BackToMenu();
        for (const std::string& first : ControlNames()) {
            BackToMenu();
            if (!CanTap(first)) continue;
            phone->Tap(first);
            Settle();
            const std::set<std::string> onMenu = {"Nav/Home", "Currency/Coins", "Currency/Gems"};
            for (const std::string& second : ControlNames()) {
                if (onMenu.contains(second) || second == first) continue;
                BackToMenu();
                if (!CanTap(first)) break;
                phone->Tap(first);
                phone->Wait(1.2);
                if (!CanTap(second)) continue;
                phone->Tap(second);
                Settle();
            }
        }
    }

    void ToSetUp() {
        BackToMenu();
        phone->Tap("MainMenu/Play");
        Await("StageSelect");
        Read();
        phone->Tap("StageSelect/Play");
        Await("BattlefieldSetUp");
        Read();
    }

    // Each control of the set-up, and then a battle with its pause.
    void VisitSetUpAndBattle() {
        ToSetUp();
        for (const std::string& control : ControlNames()) {
            if (control == "BattlefieldSetUp/Fight" || control.starts_with("Currency/")) continue;
            ToSetUp();
            if (!CanTap(control)) continue;
            phone->Tap(control);
            Settle();
        }
        ToSetUp();
        phone->Tap("BattlefieldSetUp/Fight");
        Settle(3);
        if (CanTap("HUD/Pause")) {
            phone->Tap("HUD/Pause");
            Settle();
            if (CanTap("Pause/GiveUp")) {
                phone->Tap("Pause/GiveUp");
                Settle(4);
            }
        }
    }

    std::set<std::string> findings;
    std::set<std::string> screens;
    int textsRead = 0;
};

// Each language is a ctest entry of its own, so that they run side by side.
std::vector<LocLanguages> OfferedLanguages() {
    std::vector<LocLanguages> offered;
    for (const LocLanguages language : EnumValues<LocLanguages>()) {
        if (language != LocLanguages::Arabic) offered.push_back(language);  // The settings never offer it.
    }
    return offered;
}

class LanguageTourIn : public LanguageTour, public testing::WithParamInterface<LocLanguages> {};

TEST_P(LanguageTourIn, EveryScreenReadsWell) {
    Begin(GetParam());
    AutoPlayer player(*phone);
    player.onGlance = [this] { Read(); };
    player.PlayUntil(12);
    VisitFromMenu();
    VisitSetUpAndBattle();
    // Past the opening of the challenges, and back after a day away.
    BackToMenu();
    player.PlayUntil(22);
    StayAway(aDay);
    Read();
    VisitFromMenu();
    Monkey monkey(*phone, 7);
    for (int act = 0; act < 150 && phone->IsRunning(); ++act) {
        monkey.Act();
        Read();
    }
    EXPECT_EQ(phone->ExceptionsCaught(), 0);
    std::cout << fmt::format("Read {} texts on {} screens\n", textsRead, screens.size());
    EXPECT_GT(screens.size(), 30U);
    EXPECT_THAT(findings, testing::IsEmpty()) << fmt::format("{}", fmt::join(findings, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTourIn, testing::ValuesIn(OfferedLanguages()),
                         [](const testing::TestParamInfo<LocLanguages>& info) { return EnumName(info.param); });

}  // namespace
