/*
 * Builds the developer menu out of kit elements and ties them to a UI_Debug component: Bind puts a
 * finished widget into one of its fields, and the buttons call its methods. InstallDeveloperMenu
 * lays everything out on the debug panel the first time and returns the same menu afterwards. The
 * main page opens the area pages, which start hidden. The Add functions at the end each append one
 * button or row to a list that the caller passes in, opening a BuildScope of their own as LayMenu
 * does.
 */
#include "devtools/menu/ui_debug_layout.h"

#include "devtools/debug_ui_control_group.h"
#include "devtools/menu/ui_debug.h"
#include "devtools/menu/ui_debug_buttons.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "ui/kit/kit.h"
#include "ui/panels/panel_manager.h"
#include "ui/widgets/super_button.h"

using namespace kit;

namespace {

using Area = UI_Debug::Area;

// "Next ad source" counts modulo this number, so the sources it picks run 0, 1, 2 and then 0
// again.
constexpr int adSourceCount = 3;
// The open button and the overlay both start at this height; the quick buttons start one touchSize
// and half a margin lower, which keeps them clear of the open button.
constexpr float toolsTop = 600.0f;
constexpr float quickButtonsWidth = 180.0f;
constexpr float quickButtonsInset = 18.0f;

Element Command(const std::string& words, Action action, Color color = sky) {
    return kit::Button(words, words, color, std::move(action)).Height(touchSize);
}

// The hint serves both as the name of the node and as the placeholder. The note does not wrap and
// the paper clips, so a long entry such as a whole save stays on one line within the field's
// height.
Element Field(const std::string& hint, Ref<TextField>& field) {
    return Paper({Note().Wrap(false)})
        .Named(hint)
        .Height(touchSize)
        .Clip()
        .Blocks()
        .With<TextField>([hint](TextField& added) { added.placeholder = hint; })
        .Bind(field);
}

// The rows scroll while the title and "Back" stay outside the scrolling part, so the way out is in
// reach however long the page is. The page is bound under its area, the same key that Open and
// Close are given.
Element Page(UI_Debug& menu, Area area, Elements rows) {
    return Column({Title(EnumName(area)), Scroll(Column(std::move(rows)).Justify(0)),
                   Command(
                       "Back", [&menu, area] { menu.Close(area); }, slate)})
        .Inset(margin)
        .Hidden()
        .Bind(menu.areas[area]);
}

Element MainPage(UI_Debug& menu) {
    Elements rows{Title("Developer menu")};
    // A new Area value gets its button here by itself, but its page has to be added to MenuWindow
    // by hand.
    for (const Area area : EnumValues<Area>())
        rows.push_back(Command(EnumName(area), [&menu, area] { menu.Open(area); }));
    // The spacer sets "Close" apart from the list of areas.
    rows.push_back(Spacer());
    rows.push_back(Command(
        "Close", [&menu] { menu.ToggleDebug(); }, slate));
    return Column(std::move(rows)).Inset(margin).Bind(menu.mainArea);
}

// "Go" and "Random" share the level field: the first jumps to that level, the second uses it as
// the middle of a draw whose spread is the range field.
Element LevelsPage(UI_Debug& menu) {
    return Page(menu, Area::Levels,
                {
                    Text("Level").Bind(menu.levelText),
                    Field("Level", menu.levelField),
                    Command("Go", [&menu] { menu.ChangeLevel(); }),
                    Field("Range", menu.rangeField),
                    Command("Random", [&menu] { menu.SetGetRandomLevelNearCurrent(); }),
                    Command("Toggle nerfs", [&menu] { menu.SetApplyNerfs(!UI_Debug::ApplyNerfs()); }),
                    Command("Reset nerfs", UI_Debug::ResetNerfs),
                });
}

Element MiscPage(UI_Debug& menu) {
    // Steps to the next way of opening and wraps after the last: with three of them the values
    // would run 0, 1, 2, 0. This relies on the enumerators counting up from 0 without gaps.
    const auto nextOpenType = [&menu] {
        menu.SetOpenType(
            static_cast<UI_Debug::OpenType>((ToInt(menu.GetOpenType()) + 1) % EnumCount<UI_Debug::OpenType>()));
    };
    return Page(menu, Area::Misc,
                {
                    Text().Bind(menu.openTypeText),
                    Command("Way to open", nextOpenType),
                    Command("Overlay", [&menu] { menu.ToggleDebugOverlay(); }),
                    Command("Quick buttons", [&menu] { menu.ToggleDebugButtons(); }),
                    Text().Bind(menu.superAdText),
                    Command("Super ad mode", [&menu] { menu.ToggleSuperAdMode(); }),
                    Command("Ad debugger", UI_Debug::OpenAdMediatiorDebug),
                    Command("Is an ad ready?", UI_Debug::IsAdReady),
                    Command("Next ad source",
                            [&menu] { menu.AdSourceOnValueChanged((UI_Debug::GetAdSource() + 1) % adSourceCount); }),
                    Command("Count objects", UI_Debug::PrintAllObjectCounts),
                    Command("Menu camera", UI_Debug::ToggleMenuCamera),
                    Command("Fight camera", UI_Debug::ToggleFightCamera),
                });
}

// The pages lie in one box, and those made by Page start hidden, so the main page is what shows
// when the window first opens. The column bound to testRows is empty here and gets its rows from
// AddABTest.
Element MenuWindow(UI_Debug& menu) {
    return Box({
                   Backdrop(navy),
                   MainPage(menu),
                   Page(menu, Area::Animals,
                        {Field("Rank", menu.rankField), Grid({480, touchSize}).Bind(menu.animalButtons)}),
                   LevelsPage(menu),
                   Page(menu, Area::Logging, {Caption().Wrap().AlignLeft().Bind(menu.logText)}),
                   Page(menu, Area::Saves,
                        {Field("Save", menu.saveField), Command("Show", [&menu] { menu.OutputSaveFile(); }),
                         Command(
                             "Load", [&menu] { menu.InputSaveFile(); }, red),
                         Column().Bind(menu.saveButtons)}),
                   Page(menu, Area::Time,
                        {Field("Battle speed", menu.speedField), Command("Set", [&menu] { menu.SetTime(); }),
                         Command("Reset", [&menu] { menu.ResetTime(); })}),
                   MiscPage(menu),
                   Page(menu, Area::AB,
                        {Column().Bind(menu.testRows), Command("Store", [&menu] { menu.SetABTestingGroups(); }),
                         Command(
                             "Store and wipe", [&menu] { menu.SetABTestingGroupsAndReset(); }, red),
                         Command(
                             "Store and skip the lessons", [&menu] { menu.SetABTestingGroupsAndSkipFTUE(); }, red)}),
               })
        .Bind(menu.window);
}

// The component is added before the elements because the buttons capture it by reference and Bind
// writes into its fields.
UI_Debug& LayMenu(Node& panel) {
    const BuildScope scope;
    auto& menu = panel.Add<UI_Debug>();
    menu.stays = true;
    // On the edges, below the side buttons of the menu and clear of the set-up screen's grid.
    Lay(menu, {
                  Stack({RoundButton("Open", "bolt", slate, [&menu] { menu.ToggleDebug(); })})
                      .Right(quickButtonsInset)
                      .Top(toolsTop)
                      .Alpha()
                      .Bind(menu.openButton),
                  Column({Command("Fast", UI_Debug::ToggleFastForward), Command("Skip", UI_Debug::SkipLevel)})
                      .Gap(margin / 3)
                      .Width(quickButtonsWidth)
                      .Right(quickButtonsInset)
                      .Top(toolsTop + touchSize + margin / 2)
                      .Hidden()
                      .Bind(menu.quickButtons),
                  Glass({Caption().Wrap().AlignLeft().Bind(menu.overlayText)})
                      .Width(400)
                      .Left(margin)
                      .Top(toolsTop)
                      .Hidden()
                      .Bind(menu.overlay),
                  MenuWindow(menu),
              });
    // This has to follow the layout, since levelField refers to a widget only once the levels page
    // has been built.
    menu.levelField->onValueChanged.Subscribe(&menu, [&menu](const std::string&) { menu.InputFieldOnValueChanged(); });
    return menu;
}

}  // namespace

// InstallDeveloperMenu looks this panel up by its id, so it has to be built before that is called.
void BuildDebugPanel(Node& panels) {
    PanelOf(AddPanel<UI_Debug>(panels, PanelID::Debug)).addToNavigationHistory = false;
}

// A second call finds the installed menu and returns it without building or enabling anything. On
// the first call the panel is enabled last, when its widgets are in place.
UI_Debug& InstallDeveloperMenu() {
    if (const Ref<UI_Debug> installed = UI_Debug::Instance()) return *installed;
    UI_Debug& menu = LayMenu(PanelManager::GetPanel(PanelID::Debug)->GetNode());
    PanelManager::EnablePanel(PanelID::Debug);
    return menu;
}

namespace {

// What a press of the button beside it does, for as long as that behaviour lives.
void OnPress(Component& behaviour, Action action) {
    // The action waits for the button's press animation to finish. The behaviour must sit on the
    // same node as the SuperButton, because that is where the button is looked up.
    behaviour.GetNode().Get<SuperButton>()->onAnimFinish.Subscribe(&behaviour, std::move(action));
}

}  // namespace

// The command gets an empty action because the real one needs the component, which exists only
// once With has added it. OnPress ties the subscription to that component, so the captured
// reference is not used after its end.
void AddDebugAnimalButton(Node& list, const std::string& name, int animalId) {
    const BuildScope scope;
    Command(name, {})
        .With<UI_DebugAnimalButton>([animalId](UI_DebugAnimalButton& button) {
            button.animalID = animalId;
            OnPress(button, [&button] { button.AddToArmy(); });
        })
        .Build(list);
}

// The save is copied into the closure and from there into the button, so the caller's own copy
// need not outlive this call.
void AddDebugSaveButton(Node& list, const UI_Debug::TestSave& save) {
    const BuildScope scope;
    Command("Load file " + save.name, {})
        .With<UI_DebugSaveButton>([save](UI_DebugSaveButton& button) {
            button.save = save;
            OnPress(button, [&button] { button.LoadSaveGame(); });
        })
        .Build(list);
}

// Here the component comes first and the widgets are built onto its node, since the label and the
// input field are bound to members of the row. AddABTest keeps the returned row.
DebugUI_ControlGroup& AddDebugTestRow(Node& list) {
    const BuildScope scope;
    Node& node = list.AddChild("Test");
    auto& row = node.Add<DebugUI_ControlGroup>();
    Row({Text().Grow().Bind(row.label), Field("Group", row.inputField).Width(240)}).BuildOn(node);
    return row;
}
