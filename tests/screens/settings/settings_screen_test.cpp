#include <set>

#include "support/menu_test.h"
#include "ui/localisation/loc_manager.h"

namespace {

using SettingsScreenTest = MenuTest;

TEST_F(SettingsScreenTest, TheLanguageButtonReachesAllTwelve) {
    OpenMenu(8);
    Tap("MainMenu/Settings");
    std::set<LocLanguages> seen;
    for (int tap = 0; tap < 12; ++tap) {
        Tap("Settings/Language");
        seen.insert(LocManager::Instance()->CurrentLanguage());
    }
    EXPECT_EQ(seen.size(), 12U);
}

TEST_F(SettingsScreenTest, ChoicesOutliveTheRun) {
    OpenMenu(8);
    Tap("MainMenu/Settings");
    EXPECT_FALSE(CanTap("Settings/Support")) << "It has no address";
    for (const char* control : {"Sound", "Music", "Haptics", "Language"}) Tap(fmt::format("Settings/{}", control));
    phone->Quit();

    phone.emplace(TestPhone::Options{.home = home.Path()});
    Await("Splash");
    EXPECT_FALSE(MasterManager::CanPlayAudio() || MasterManager::CanPlayMusic() || MasterManager::CanPlayHaptics());
    EXPECT_EQ(LocManager::Instance()->CurrentLanguage(), LocLanguages::French);
}

}  // namespace
