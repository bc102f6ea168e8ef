/*
 * Checks the settings screen: the language button's cycle, choices that last into the next run,
 * and switches that really silence the output. A run is restarted by quitting the phone and
 * building another on the same home directory, which carries the save across.
 */
#include <set>

#include "engine/audio/sound_bank.h"
#include "engine/base/assets.h"
#include "support/menu_test.h"
#include "ui/localisation/loc_manager.h"

namespace {

using SettingsScreenTest = MenuTest;

TEST_F(SettingsScreenTest, TheLanguageButtonReachesAllTwelve) {
    OpenMenu(8);
    Tap("MainMenu/Settings");
    std::set<LocLanguages> seen;
    // Twelve taps must give twelve different languages; a repeat or a skipped one would leave the
    // set smaller.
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
    // One tap each turns the three switches off and moves the language on by one, to French.
    for (const char* control : {"Sound", "Music", "Haptics", "Language"}) Tap(fmt::format("Settings/{}", control));
    phone->Quit();

    phone.emplace(TestPhone::Options{.home = home.Path()});
    Await("Splash");
    EXPECT_FALSE(MasterManager::CanPlayAudio() || MasterManager::CanPlayMusic() || MasterManager::CanPlayHaptics());
    EXPECT_EQ(LocManager::Instance()->CurrentLanguage(), LocLanguages::French);
}

// Heard through the speaker: the menu plays until both switches are off.
TEST_F(SettingsScreenTest, TheSwitchesSilenceWhatTheSpeakerPlays) {
    OpenMenu(8);
    // The first run only prepares the save. The phone is then restarted with a recording, so that
    // the phone's seconds and the recording's line up.
    phone->Quit();
    const std::filesystem::path mix = home / "mix.wav";
    phone.emplace(TestPhone::Options{.home = home.Path(), .recording = mix});
    Await("Splash");
    Tap("Splash/Start");
    Tap("MainMenu/Settings");
    phone->Wait(2);
    const double switchedAt = phone->Seconds();
    Tap("Settings/Sound");
    Tap("Settings/Music");
    phone->Wait(2);
    phone->Quit();

    const Samples heard = Samples::FromWav(ReadFile(mix).value(), "mix.wav");
    const auto peakBetween = [&heard](double from, double to) {
        int peak = 0;
        // Each frame holds two samples, so the time is first cut down to a whole frame and then
        // doubled; the range starts on a frame's first sample.
        for (auto i = static_cast<std::size_t>(from * audioSampleRate) * 2; i < to * audioSampleRate * 2; ++i)
            peak = std::max(peak, std::abs(int{heard.values.at(i)}));
        return peak;
    };
    EXPECT_GT(peakBetween(switchedAt - 2, switchedAt), 3000);
    const double end = static_cast<double>(heard.Frames()) / audioSampleRate;
    // The recording runs for two seconds after the switches, and only its last second has to be
    // completely silent, which leaves time for the sound to die away.
    EXPECT_EQ(peakBetween(end - 1, end), 0);
}

}  // namespace
