/*
 * Checks the shipped sounds by name and by ear. The first half gathers names from source and data,
 * looks them up in the bank, and examines the ambience of each era and the seam of each looping
 * track. The second half boots the game, connects a Mixer and renders one buffer for each game
 * frame, so that loudness can be read as the largest sample.
 */
#include <regex>

#include "army/areas/area_manager.h"
#include "battle/battle_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/base/assets.h"
#include "playtest/arena.h"
#include "support/game_test.h"
#include "ui/panels/panel_manager.h"

namespace fs = std::filesystem;

namespace {

using ShippedSounds = GameTest;

// Whatever looks like the name of a sound, in quotes in the code and the data, whatever the code hands to the mixer by
// name, and whatever the data gives as a sound under any name. A name that the code puts together from a stem
// ("UI_UpgradeLvl{}") is listed as its stem.
struct EventNames {
    std::set<std::string> names, stems;

    void ReadBelow(const fs::path& folder) {
        // The second group catches a {} right after the name, and that is what sends a match to
        // stems and not to names.
        const std::regex name(R"re("((?:UI|SFX|MUSIC|AMB|Perk|Voice)_[A-Z]\w*)(\{\})?")re");
        const std::regex played(R"re(Audio::\w+\("([^"]+)")re");
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path kind = entry.path().extension();
            if (kind != ".cpp" && kind != ".h" && kind != ".json") continue;
            const std::string text = *ReadFile(entry.path());
            // Parsing reports bad data as discarded instead of throwing, and skips comments. The
            // text then goes through the line scan below as well.
            if (kind == ".json") {
                const auto data = nlohmann::json::parse(text, nullptr, false, true);
                EXPECT_FALSE(data.is_discarded()) << entry.path();
                ReadData(data);
            }
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                if (line.find("Audio::") != std::string::npos) {
                    for (std::sregex_iterator match(line.begin(), line.end(), played), end; match != end; ++match)
                        names.insert((*match)[1]);
                }
                // The pattern needs an underscore, and a plain search is far cheaper than running
                // the regex on each line.
                if (line.find('_') == std::string::npos) continue;
                for (std::sregex_iterator match(line.begin(), line.end(), name), end; match != end; ++match)
                    ((*match)[2].matched ? stems : names).insert((*match)[1]);
            }
        }
    }

    // The values of "sound" and "ambience", and of everything in "sounds".
    void ReadData(const nlohmann::json& value, bool soundsOnly = false) {
        if (value.is_string() && soundsOnly && !value.get<std::string>().empty())
            names.insert(value.get<std::string>());
        if (value.is_array()) {
            for (const auto& item : value) ReadData(item);
        }
        if (!value.is_object()) return;
        for (const auto& [key, item] : value.items())
            ReadData(item, soundsOnly || key == "sound" || key == "ambience" || key == "sounds");
    }
};

TEST_F(ShippedSounds, EveryEventThatTheGameNamesHasASound) {
    // canonical resolves links first, so that ../src is taken from the real data folder and not
    // from where a link to it lies.
    const fs::path data = fs::canonical(*Assets::Find("battle.json")).parent_path();
    EventNames found;
    found.ReadBelow(data);
    found.ReadBelow(data / "../src");
    std::set<std::string>& names = found.names;
    // Some known names must be among those found, or a pattern that matches nothing would let the
    // loops below pass on an empty set.
    ASSERT_TRUE(names.contains("MUSIC_Battle") && names.contains("AMB_Space") && names.contains("SFX_Cannon"));
    ASSERT_TRUE(found.stems.contains("UI_UpgradeLvl"));
    for (const Animals kind : EnumValues<Animals>()) names.insert("Voice_" + EnumName(kind));

    const SoundBank bank;
    for (const std::string& name : names) EXPECT_TRUE(bank.Find(name)) << name;
    // Ranks from 2 up are put together as far as the grandest one.
    for (const std::string& stem : found.stems) {
        for (int rank = 2; rank <= 5; ++rank) EXPECT_TRUE(bank.Find(stem + std::to_string(rank))) << stem << rank;
    }
}

TEST_F(ShippedSounds, EachEraHasAnAmbienceOfItsOwn) {
    Boot();
    std::set<std::string> ambiences;
    for (const Areas era : EnumValues<Areas>()) {
        const std::string& name = MasterManager::AreaManager().GetEnvironmentAreaContainer(era).ambienceName;
        const Sound* sound = World::Get<AudioSystem>().Bank().Find(name);
        EXPECT_TRUE(sound && sound->loops && sound->category == "Ambience") << EnumName(era) << " " << name;
        // An ambience shared by two eras goes in once and leaves the set smaller than the count.
        ambiences.insert(name);
    }
    EXPECT_EQ(ambiences.size(), EnumCount<Areas>());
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
        // Samples of the two channels alternate, so i - 2 is the one before on the same channel.
        // The last 2000 values give the steps, and the jump from the end back to values[0] is held
        // to the largest of them.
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

    // Two channels for a sixtieth of a second, the same span as one Frame.
    std::vector<std::int16_t> frame(2 * audioSampleRate / 60);
    for (int second = 0; second < 10; ++second) {
        // The peak starts afresh each second, so that a quiet second can't hide behind a loud one.
        // The upper limit lies just under 32767, the largest 16-bit sample.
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

// The pause holds the fight's sounds where they are, and the music plays on.
TEST_F(ShippedSounds, ThePauseHoldsTheBattlesSounds) {
    Boot();
    const auto mixer = std::make_shared<Mixer>();
    World::Get<AudioSystem>().Connect(mixer);
    Arena arena;
    const std::array cavemen{Animals::Caveman};
    arena.Muster(true, cavemen, 5, 1);
    arena.Muster(false, cavemen, 5, 1);
    MasterManager::BattleManager().StartBattle();
    const auto peakOver = [&](double seconds) {
        std::vector<std::int16_t> frame(2 * audioSampleRate / 60);
        int peak = 0;
        for (int i = 0; i < seconds * 60; ++i) {
            Frame();
            mixer->Render(frame);
            for (const int value : frame) peak = std::max(peak, std::abs(value));
        }
        return peak;
    };
    Audio::SetBusOn(AudioBus::Music, false, 0.0f);
    Audio::Stop(MasterManager::AreaManager().CurrentEnvironmentArea()->ambienceName, 0.0f);
    // The result is dropped: with music and ambience switched off, this only lets the mixer move
    // on before the fight is measured.
    peakOver(0.5);
    Audio::Play("Perk_CavemanLoop");
    EXPECT_GT(peakOver(0.5), 1000);

    PanelManager::EnablePanel(PanelID::Pause, true);
    // This gives the pause time to take hold, after which the fight must be exactly silent, not
    // merely quiet.
    peakOver(0.2);
    ASSERT_TRUE(MasterManager::Paused());
    EXPECT_EQ(peakOver(1), 0);
    Audio::SetBusOn(AudioBus::Music, true, 0.0f);
    Audio::Play("MUSIC_Battle");
    EXPECT_GT(peakOver(1), 1000);
    // The music goes off again, or it would answer for the fight's sounds in the next measurement.
    Audio::SetBusOn(AudioBus::Music, false, 0.0f);

    PanelManager::DisablePanel(PanelID::Pause, true);
    EXPECT_GT(peakOver(0.5), 1000);
    EXPECT_TRUE(Audio::IsPlaying("Perk_CavemanLoop"));
}

}  // namespace
