/*
 * Checks which interface sounds are started by a button's trigger and by the menu's battle button.
 * Sounds are looked up by name in the shared audio player, so each case silences them before it
 * plays anything.
 */
#include "screens/presentation/sound_triggers.h"

#include "support/game_test.h"

namespace {

constexpr std::array buttonSounds = {"UI_In", "UI_Out", "UI_Tick", "UI_Off", "UI_Purchase", "UI_Start", "UI_Custom"};

// The names come back in the order of the table, with the boss warning last, and expected lists
// have to follow that order.
std::vector<std::string> Playing() {
    std::vector<std::string> playing;
    for (const char* sound : buttonSounds) {
        if (Audio::IsPlaying(sound)) playing.emplace_back(sound);
    }
    if (Audio::IsPlaying("UI_BossAhead")) playing.emplace_back("UI_BossAhead");
    return playing;
}

void Hush() {
    for (const char* sound : buttonSounds) Audio::Stop(sound);
    Audio::Stop("UI_BossAhead");
}

using SoundTriggers = GameTest;

TEST_F(SoundTriggers, AButtonSoundsItsKindOrARefusalOrNothing) {
    Boot();
    using enum UIAudioTriggerTypes;
    // A button that cannot be pressed sounds the refusal instead of its kind. Being ignored goes
    // before that: the last case is both, and stays silent.
    const struct {
        UIAudioTriggerTypes type;
        bool ignore;
        bool interactable;
        std::vector<std::string> heard;
    } cases[] = {
        {Purchase, false, true, {"UI_Purchase"}},
        {Start, false, false, {"UI_Off"}},
        {NotSure, false, true, {}},
        {In, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        Hush();
        auto& trigger = Root().AddChild("Button").Add<TolvaneAudioUITrigger>();
        trigger.type = c.type;
        trigger.ignore = c.ignore;
        trigger.OnSetButtonInteractable(c.interactable);
        trigger.PlayAudio();
        EXPECT_EQ(Playing(), c.heard);
    }
}

TEST_F(SoundTriggers, TheBattleButtonWarnsOfABossOnlyBeforeOne) {
    // Index 9 is a boss level and adds the warning to the usual sound; index 8, right before it,
    // does not.
    for (const auto& [level, heard] :
         {std::pair{8, std::vector<std::string>{"UI_In"}}, {9, {"UI_In", "UI_BossAhead"}}}) {
        Boot({{"CurrentCampaignLevel", level}});
        Hush();
        AudioBossSwitcher::PlayAudioMainMenuBattle("UI_BossAhead");
        EXPECT_EQ(Playing(), heard) << level;
    }
}

}  // namespace
