// The two overlays that talk to a new player.

#include "army/catalogue/animal_rarity.h"
#include "engine/widgets/image.h"
#include "screens/setup/set_up_layouts.h"
#include "screens/setup/ui_ftue_merge.h"
#include "ui/kit/kit.h"
#include "ui/panels/panel_manager.h"

using namespace kit;

namespace {

// The card carries a part called Portrait, which the callers bind so that the lesson can set the
// picture later.
Element RankedCard(int rank) { return Card(AnimalRarity::Normal, {Stars(rank, 60).Bottom(18)}); }

// A hand carries one card onto its twin, over and over.
Element MergeDemonstration(UI_FTUEMerge& lesson) {
    // The carried card starts at -220, right on top of the faded one, which stays behind to mark
    // where it came from. Its twin and the result share the place at 220, so the rank 2 card
    // appears where the two of rank 1 meet. All three rank 1 portraits bind to twins and the other
    // to result, which lets the lesson give the pair one picture and the merged animal another.
    // Change the part names only together with the animation.
    return Box({
                   RankedCard(1).At(-220, 0).Alpha(0.25f).Bind("Portrait", lesson.twins),
                   Icon("arrow_right", 110),
                   RankedCard(1).Named("Twin").At(220, 0).Bind("Portrait", lesson.twins),
                   Box({Sunburst(480, gold), RankedCard(2).Bind("Portrait", lesson.result)})
                       .Named("Result")
                       .Size(300)
                       .At(220, 0),
                   RankedCard(1).Named("Carried").At(-220, 0).Bind("Portrait", lesson.twins),
                   Icon("hand", 170).Named("Hand").At(-180, -100),
               })
        .Height(380)
        .Animate("animations/ui/merge_lesson.anim");
}

// The heights add up to the grid's cell in BuildFutureChallenges: 180 for the icon, 4 for the gap
// and 48 for the title make 232.
Element Era(std::string_view icon, LocIDs title) { return Column({Icon(icon, 180), Note(title).Height(48)}).Gap(4); }

}  // namespace

void BuildMergeLesson(Node& panels) {
    // The component has to exist before Lay runs, because the demonstration binds its portraits
    // into the component's fields.
    auto& lesson = AddPanel<UI_FTUEMerge>(panels, PanelID::MergeFtue);
    PanelOf(lesson).addToNavigationHistory = false;
    Lay(lesson, {
                    Shade(),
                    Dialog(LocIDs::FTUE_MergeThem,
                           {
                               MergeDemonstration(lesson),
                               Body(LocIDs::FTUE_MergeHow),
                               Note(LocIDs::FTUE_MergePerkUnlock),
                               kit::Button("Continue", LocIDs::FTUE_GotIt, green, UI_FTUEMerge::DismissFTUE).Width(480),
                           },
                           violet),
                });
}

void BuildFutureChallenges(Node& panels) {
    // A plain panel is enough, since nothing in it changes after building and its button only
    // needs to disable it.
    Panel& panel = AddPanel(panels, PanelID::FutureChallenges);
    panel.addToNavigationHistory = false;
    // Three columns turn the six eras into two rows, which read from the Stone Age to space.
    // Another era would start a third row.
    Lay(panel, {
                   Shade(),
                   Dialog(LocIDs::FTUE_FutureTitle,
                          {
                              Grid({250, 232}, 3,
                                   {
                                       Era("era_prehistoric", LocIDs::Age_Stone),
                                       Era("era_desert", LocIDs::Age_Iron),
                                       Era("era_medieval", LocIDs::Age_Medieval),
                                       Era("era_ww2", LocIDs::Age_Industrial),
                                       Era("era_modern_city", LocIDs::Age_Modern),
                                       Era("era_space", LocIDs::Age_Space),
                                   }),
                              Body(LocIDs::FTUE_FutureBody),
                              kit::Button("Continue", LocIDs::FTUE_GotIt, green,
                                          [] { PanelManager::DisablePanel(PanelID::FutureChallenges); })
                                  .Width(480),
                          },
                          teal),
               });
}
