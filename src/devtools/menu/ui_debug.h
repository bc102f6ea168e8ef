/*
 * Declares the developer menu's component, which joins static queries for the rest of the game
 * with the state and widgets of one live menu. The layout fills the public fields, and the private
 * frame callbacks then drive them. Button handlers change that state, and the static getters read
 * it back through Instance.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/remote/ab_testing_handler.h"

// Declarations are enough here because the class holds these types only through Ref.
class DebugUI_ControlGroup;
class Label;
class TextField;

// The developer menu. In the game it removes itself as soon as it is made; InstallDeveloperMenu makes one that stays.
class UI_Debug final : public Component {
public:
    // The order matters: the texts that describe each type are looked up by its number.
    NAMED_MEMBER_ENUM(OpenType, Button, HiddenButton, TouchHold);
    NAMED_MEMBER_ENUM(Area, Animals, Levels, Logging, Saves, Time, Misc, AB);

    // A named save; Refresh makes one button for each.
    struct TestSave {
        std::string name;
        std::string json;
    };

    // These also answer when there is no menu.
    static Ref<UI_Debug> Instance();
    static void DebugLog(std::string_view text);
    static int GetAdSource();
    static int GetCurrentRank();
    static bool ApplyNerfs();

    // Showing and hiding (ui_debug.cpp)

    void SetOpenType(OpenType type);
    OpenType GetOpenType() const { return openType; }
    void ToggleDebug();
    void Open(Area area);
    void Close(Area area);
    void ToggleDebugOverlay();
    void ToggleDebugButtons();
    void Refresh();

    // What its buttons do (ui_debug_actions.cpp)

    static void ClearArmy();
    void OutputSaveFile() const;
    void InputSaveFile() const;

    void SetTime();
    // Returns to 1, the value battleSpeed starts with.
    void ResetTime() { SetBattleSpeed(1.0f); }
    static void ToggleFastForward();

    static void SkipLevel();
    void ChangeLevel() const;
    void InputFieldOnValueChanged() const;
    void SetLevelId(int index) const;
    void SetGetRandomLevelNearCurrent() const;
    void SetApplyNerfs(bool on) { applyNerfs = on; }
    static void ResetNerfs();

    void AddABTest(const ABTestingHandler::TestDetails& details);
    void SetABTestingGroups() const;
    // These two wipe the save, and quit.
    void SetABTestingGroupsAndReset() const;
    void SetABTestingGroupsAndSkipFTUE() const;

    static void OpenAdMediatiorDebug();
    void ToggleSuperAdMode() const;
    static void IsAdReady();
    // Stored unchecked, and returned as it is by GetAdSource.
    void AdSourceOnValueChanged(int source) { adSource = source; }

    static void PrintAllObjectCounts();
    static std::string DebugInformationString();
    static void ToggleMenuCamera();
    static void ToggleFightCamera();
    static void ToggleUICamera();

    // Cheats that the economy does not allow.
    static void UnlockAllAnimals() {}
    // The bodies in this group are empty, so calling them changes nothing.
    static void AddToBasicChests() {}
    static void AddToEpicChests() {}
    static void FinishAllMissions() {}
    static void ResetMissions() {}
    static void FillIdleChest() {}
    static void ResetSpinWheel() {}

    // Set by the layout.
    bool stays = false;
    std::vector<TestSave> testSaveGames;
    Ref<Node> openButton;
    Ref<Node> quickButtons;
    Ref<Node> window;
    Ref<Node> mainArea;
    // Needs an entry for each area that is opened or closed, since the lookup throws on a missing
    // key.
    std::map<Area, Ref<Node>> areas;
    Ref<Node> overlay;
    Ref<Node> animalButtons;
    Ref<Node> saveButtons;
    Ref<Node> testRows;
    Ref<Label> overlayText;
    Ref<Label> logText;
    Ref<Label> openTypeText;
    Ref<Label> superAdText;
    Ref<Label> levelText;
    // Read as text whenever GetCurrentRank is called, so an edit counts at once.
    Ref<TextField> rankField;
    Ref<TextField> levelField;
    Ref<TextField> rangeField;
    Ref<TextField> speedField;
    Ref<TextField> saveField;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void WatchForHold();
    std::string ShowSuperAdMode() const;
    void SetBattleSpeed(float speed);
    void JumpToLevel(int index) const;

    std::vector<Ref<DebugUI_ControlGroup>> tests;
    OpenType openType = OpenType::Button;
    // Length of the current unbroken hold. It returns to zero on release and on each toggle of the
    // window.
    float heldSeconds = 0.0f;
    float battleSpeed = 1.0f;
    // Starts at 0, the same answer that GetAdSource gives without a menu.
    int adSource = 0;
    // Starts as true to match ApplyNerfs without a menu, so merely having the menu does not change
    // the game's balance.
    bool applyNerfs = true;
};
