/*
 * Fills the merging lesson with two matching portraits, made with 1, and their result, made with
 * 2. Dismissing it records the lesson as seen and then closes the panel.
 */
#include "screens/setup/ui_ftue_merge.h"

#include "army/catalogue/animals.h"
#include "army/catalogue/unit_portrait.h"
#include "core/master_manager.h"
#include "engine/widgets/image.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

void UI_FTUEMerge::OnFirstFrame() {
    constexpr int firstKind = ToInt(Animals::Caveman);
    for (const Ref<Image>& twin : twins) twin->sprite = UnitPortrait(firstKind, 1);
    result->sprite = UnitPortrait(firstKind, 2);
}

void UI_FTUEMerge::DismissFTUE() {
    MasterManager::UIManager().battleFieldSetup->DismissMergeFTUE();
    PanelManager::DisablePanel(PanelID::MergeFtue);
}
