/*
 * Listens to the mixer's output instead of asking which voices exist. The sounds all share a
 * one-second wave of constant level, so the last rendered sample tells how many voices are
 * sounding and how loudly. Frames and rendering advance together, which lets the tests follow
 * fades, pauses and endings by level alone.
 */
#include "engine/audio/audio_system.h"
#include "engine/base/assets.h"
#include "support/world_test.h"

namespace {

constexpr std::int16_t loud = 20000;

class AudioTest : public WorldTest {
protected:
    AudioTest() {
        WriteFile(home / "sounds/flat.wav", Samples{1, std::vector<std::int16_t>(audioSampleRate, loud)}.ToWav());
        WriteFile(home / "sounds/index.json", R"({
            "Hit": {"file": "sounds/flat.wav", "seconds": 1, "volume": 0.1, "maxVoices": 2, "category": "Battle"},
            "Boom": {"file": "sounds/flat.wav", "seconds": 1, "maxVoices": 9},
            "Menu": {"file": "sounds/flat.wav", "seconds": 1, "bus": "Music", "loops": true},
            "Fight": {"file": "sounds/flat.wav", "seconds": 1, "bus": "Music", "loops": true}})");
        // The overlay must be in place before a sound is looked up, since both the index and the
        // wave exist only in the test's home folder.
        Assets::SetOverlay(home.Path());
        World::Get<AudioSystem>().Connect(mixer);
    }

    // The signal's level after so long.
    int LevelAfter(double seconds) {
        // One frame's worth of sound, with two channels interleaved, so that each rendered buffer
        // keeps step with a 60th of a second of game time.
        std::vector<std::int16_t> buffer(2 * audioSampleRate / 60);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frame();
            mixer->Render(buffer);
        }
        return buffer.back();
    }

    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

TEST_F(AudioTest, LoopingMusicIsExclusiveAndFollowsItsSwitch) {
    Audio::Play("Menu");
    Audio::Play("Fight");
    Audio::Play("Fight");
    // The level of a single voice: the second Fight did not add to the first, and Menu has faded
    // out.
    EXPECT_EQ(LevelAfter(3), loud);
    EXPECT_FALSE(Audio::IsPlaying("Menu"));
    Audio::SetBusOn(AudioBus::Music, false, 0.5f);
    EXPECT_EQ(LevelAfter(0.6), 0);
    EXPECT_TRUE(Audio::IsPlaying("Fight"));
}

TEST_F(AudioTest, VoicesAreCappedAndAPausedCategoryKeepsItsPlace) {
    for (int i = 0; i < 4; ++i) {
        Audio::Play("Hit");
        LevelAfter(0.05);
    }
    // Four plays but only two voices, each at a tenth of 20000, give 4000.
    EXPECT_NEAR(LevelAfter(0.05), 2 * loud / 10, 1);
    Audio::PauseCategory("Battle", 0.1f);
    // Two seconds is longer than the sound itself, so hearing it again afterwards proves that its
    // position stood still.
    EXPECT_EQ(LevelAfter(2), 0);
    Audio::ResumeCategory("Battle", 0.1f);
    EXPECT_NEAR(LevelAfter(0.2), 2 * loud / 10, 1);
    EXPECT_EQ(LevelAfter(1), 0);
    EXPECT_FALSE(Audio::IsPlaying("Hit"));
}

TEST_F(AudioTest, ALoudMixIsTurnedDownAndUnknownNamesAreHarmless) {
    for (int i = 0; i < 6; ++i) {
        Audio::Play("Boom");
        // Six voices would add up to 120000, far beyond 16 bits. The mix has to stay below 32000
        // without becoming quieter than one voice.
        EXPECT_THAT(LevelAfter(0.05), testing::AllOf(testing::Ge(loud), testing::Lt(32000)));
        Audio::Play("");
        Audio::Play("Whisper");
    }
    EXPECT_EQ(Logged("There is no sound"), 1);
}

}  // namespace
