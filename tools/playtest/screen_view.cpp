/*
 * Reads the running game's panels, popups, controls and battlefield groups, and gives their places
 * as picture points. Controls and projected world positions both come with y counted from the
 * bottom, and each passes through FlipY once on its way out. Nothing is kept between calls, so
 * every answer describes the moment it was asked for.
 */
#include "playtest/screen_view.h"

#include <algorithm>

#include "army/areas/area_manager.h"
#include "army/groups/unit_prefab_container.h"
#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "playtest/test_phone.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace {

// The name is tried as a panel first, and a popup needs its prefix. An unknown name throws, so
// that a misspelling is not taken for something that is still closed.
bool IsOneOpen(std::string_view name) {
    constexpr std::string_view popupPrefix = "popup:";
    if (const auto panel = ParseEnum<PanelID>(name)) {
        return PanelManager::IsPanelEnabled(*panel) && !PanelManager::IsPanelEnabling(*panel);
    }
    const auto popup =
        name.starts_with(popupPrefix) ? ParseEnum<PopupIDs>(name.substr(popupPrefix.size())) : std::nullopt;
    if (!popup) throw PlaytestError(fmt::format("the game has no panel or popup '{}'", name));
    // The popup has to be the active one before its animator is asked, and a popup that is still
    // moving in does not count as open.
    return ScreenView::Popup() == popup &&
           PopupManager::GetPopup(*popup)->GetNode().Get<Animator>()->CurrentState() == "OnIdle";
}

// A group stays where it was placed while its bodies walk off, so it is seen where they are.
Vec3 MiddleOf(const UnitPrefabContainer& group) {
    Vec3 sum;
    float living = 0.0f;
    for (const auto& body : group.GetAnimals()) {
        if (body->Dead()) continue;
        sum += body->Position();
        ++living;
    }
    // With nobody left alive there is no mean to take, and the group's own position avoids
    // dividing by zero.
    return living > 0.0f ? sum / living : group.GetNode().Position();
}

}  // namespace

// The same step works both ways: at a height of 1000, 200 becomes 800 and 800 becomes 200.
Vec2 FlipY(Vec2 point) { return {point.x, static_cast<float>(Screen::Height()) - point.y}; }

std::vector<PanelID> ScreenView::Panels() {
    auto panels = EnumValues<PanelID>();
    std::erase_if(panels, [](PanelID panel) { return !PanelManager::IsPanelEnabled(panel); });
    return panels;
}

std::optional<PopupIDs> ScreenView::Popup() {
    return PopupManager::PopupActive() ? std::optional(PopupManager::CurrentActivePopup()->popupID) : std::nullopt;
}

// Counting goes through all the names even after a match, so a wrong name in "A|B" throws although
// the other one is open.
bool ScreenView::IsOpen(std::string_view names) { return std::ranges::count_if(Split(names, '|'), IsOneOpen) > 0; }

std::vector<WidgetList::Control> ScreenView::Controls() {
    auto controls = WidgetList().Controls();
    for (auto& control : controls) control.point = FlipY(control.point);
    return controls;
}

std::optional<WidgetList::Control> ScreenView::FindControl(std::string_view name) {
    for (auto& control : Controls()) {
        // Either the control's listed name or the bare name of its node will do. If several match,
        // the first in the list is taken.
        if (control.name == name || control.node->name == name) return std::move(control);
    }
    return std::nullopt;
}

std::vector<WidgetList::Text> ScreenView::Texts() { return WidgetList().Texts(); }

std::vector<ScreenView::Group> ScreenView::Groups() {
    std::vector<Group> groups;
    // The instance is checked first, so this can be asked while the game is still starting and
    // gives an empty list.
    if (!MasterManager::Instance() || !MasterManager::Initialized()) return groups;
    if (MasterManager::AreaManager().CurrentMenuArea() != MenuAreas::GameArea) return groups;

    for (const bool player : {true, false}) {
        for (const auto& body : MasterManager::BattleManager().GetFriendlies(player)) {
            const auto group = body->PrefabContainer();
            // Bodies of one group share a container, so the first one met adds the group and the
            // rest are passed over.
            if (std::ranges::count(groups, group, &Group::group) > 0) continue;
            groups.push_back({group, player, group->Kind().animal, group->Rank(), PointOf(MiddleOf(*group))});
        }
    }
    return groups;
}

Vec2 ScreenView::PointOf(Vec3 position) {
    return FlipY(MasterManager::AreaManager().GetCamera(MenuAreas::GameArea).WorldToScreen(position));
}
