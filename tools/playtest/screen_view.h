#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "army/catalogue/animals.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/widgets/widget_list.h"
#include "ui/panels/panel_id.h"
#include "ui/popups/popup_ids.h"

class UnitPrefabContainer;

// Between the engine's screen points, from the bottom left, and a picture's, from the top left.
Vec2 FlipY(Vec2 point);

// What a player sees of the running game. Points are pixels from the picture's top left.
namespace ScreenView {

struct Group {
    Ref<UnitPrefabContainer> group;
    bool player = false;
    Animals kind{};
    int rank = 0;
    Vec2 point;
};

std::vector<PanelID> Panels();
std::optional<PopupIDs> Popup();
// Whether a panel ("MainMenu") or a popup ("popup:YesNo") has finished opening; "A|B" asks for either. Throws for a
// name that the game does not have.
bool IsOpen(std::string_view names);

std::vector<WidgetList::Control> Controls();
std::optional<WidgetList::Control> FindControl(std::string_view name);
std::vector<WidgetList::Text> Texts();

// The groups on the battlefield.
std::vector<Group> Groups();
// Where a point of the battlefield is seen.
Vec2 PointOf(Vec3 position);

}  // namespace ScreenView
