#include <regex>

#include "battle/battle_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/base/assets.h"
#include "playtest/arena.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

using ShippedSounds = GameTest;

// Whatever looks like the name of a sound, in quotes in the code and the data.
std::set<std::string> EventNamesBelow(const fs::path& folder) {
    const std::regex name(R"re("((?:UI|SFX|MUSIC|AMB|Perk)_[A-Z]\w*)")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path kind = entry.path().extension();
        if (kind != ".cpp" && kind != ".h" && kind != ".json") continue;
        std::istringstream lines(*ReadFile(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            if (line.find('_') == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), name), end; match != end; ++match)
                names.insert((*match)[1]);
        }
    }
    return names;
}

TEST_F(ShippedSounds, EveryEventThatTheGameNamesHasASound) {
    const fs::path data = fs::canonical(*Assets::Find("battle.json")).parent_path();
    std::set<std::string> names = EventNamesBelow(data);
    names.merge(EventNamesBelow(data / "../src"));
    ASSERT_TRUE(names.contains("MUSIC_Battle") && names.contains("AMB_Space"));
    for (const Animals kind : EnumValues<Animals>()) names.insert("Voice_" + EnumName(kind));

    const SoundBank bank;
    for (const std::string& name : names) EXPECT_TRUE(bank.Find(name)) << name;
}

TEST_F(ShippedSounds, TheMusicIsLongEnoughAndLoopsWithoutAClick) {
    SoundBank bank;
    for (const char* name :
         {"MUSIC_MainMenu", "MUSIC_Sortie", "MUSIC_SortieBoss", "MUSIC_Battle", "MUSIC_MiniBoss", "MUSIC_EOR"}) {
        const Sound& music = *bank.Find(name);
        EXPECT_TRUE(music.loops && music.seconds >= 30) << name;

        // The step across the seam is no larger than those just before it.
        const auto samples = bank.SamplesOf(music);
        const auto& values = samples->values;
        int largestStep = 0;
        for (std::size_t i = values.size() - 2000; i < values.size(); ++i)
            largestStep = std::max(largestStep, std::abs(values[i] - values[i - 2]));
        EXPECT_LE(std::abs(values[0] - values[values.size() - 2]), largestStep) << name;
    }
}

TEST_F(ShippedSounds, ABossBattleOfTwoHundredIsNeitherSilentNorClipped) {
    Boot();
    const auto mixer = std::make_shared<Mixer>();
    World::Get<AudioSystem>().Connect(mixer);
    Arena arena;
    const auto kinds = EnumValues<Animals>();
    arena.Muster(true, kinds, 100, 5);
    arena.Muster(false, kinds, 100, 5);
    arena.Add(Animals::Trex, false, {{0, 0, 0.5f}, 5, true});
    MasterManager::BattleManager().StartBattle();
    Audio::Play("MUSIC_MiniBoss");

    std::vector<std::int16_t> frame(2 * audioSampleRate / 60);
    for (int second = 0; second < 10; ++second) {
        int peak = 0;
        for (int i = 0; i < 60; ++i) {
            Frame();
            mixer->Render(frame);
            for (const int value : frame) peak = std::max(peak, std::abs(value));
        }
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(4000), testing::Lt(32000))) << "in second " << second;
    }
    EXPECT_EQ(Logged("There is no sound"), 0);
}

}  // namespace
