/*
 * Runs the developer menu: how it is opened, which area is visible, and the lists of animals and
 * test saves. A menu marked as staying registers itself in the world's MenuState, where the static
 * functions find it; without one they fall back to fixed answers. Each frame it watches for the
 * opening hold and refreshes the overlay if that is showing.
 */
#include "devtools/menu/ui_debug.h"

#include "army/catalogue/animals_container.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "devtools/menu/ui_debug_layout.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "ui/localisation/loc_manager.h"
#include "ui/panels/panel_manager.h"

namespace {

constexpr float holdSeconds = 1.0f;
// The pointer's y grows upwards here: on a screen 2000 high the area starts at 1500 and takes the
// top quarter.
constexpr float holdAreaBottom = 0.75f;  // Of the screen's height.
// Indexed by OpenType, so the order must match that enumeration.
constexpr std::array openTypeTexts{"Button is visible", "Button is hidden", "Touch/hold for 1s in top 25% of screen"};

struct MenuState {
    Ref<UI_Debug> instance;
};

void Toggle(Node& node) { node.SetActive(!node.IsActive()); }

void RemoveChildren(const Node& node) {
    for (const Ref<Node>& child : node.Children()) child->Destroy();
}

}  // namespace

Ref<UI_Debug> UI_Debug::Instance() { return World::Get<MenuState>().instance; }
int UI_Debug::GetAdSource() { return Instance() ? Instance()->adSource : 0; }
bool UI_Debug::ApplyNerfs() { return !Instance() || Instance()->applyNerfs; }

int UI_Debug::GetCurrentRank() {
    // Text that is not a number counts as 1, and a number outside 1 to maxRank is pulled to the
    // nearer end.
    return Instance() ? Clamp(ParseInt(Instance()->rankField->Text()).value_or(1), 1, Global::maxRank) : 1;
}

void UI_Debug::DebugLog(std::string_view text) {
    Log::Info("{}", text);
    // Puts the newest text on top and keeps all the older text below it.
    if (const auto menu = Instance()) menu->logText->SetText(fmt::format("{}\n\n{}", text, menu->logText->Text()));
}

void UI_Debug::OnCreate() {
    // Returns before registering, so Instance never gives out a menu that is removing itself.
    if (!stays) return Destroy();
    World::Get<MenuState>().instance = this;
}

void UI_Debug::OnFirstFrame() {
    // Guards the widget fields, which the layout sets.
    if (!stays) return;
    window->SetActive(false);
    PanelManager::SubscribePreEnable(PanelID::Debug, this, [this] { Refresh(); });
    Refresh();
    ShowSuperAdMode();
    SetOpenType(OpenType::Button);
}

void UI_Debug::OnFrame() {
    if (!stays) return;
    // Watching only while the window is closed means that a hold can open it but not close it.
    if (openType == OpenType::TouchHold && !window->IsActive()) WatchForHold();
    if (overlay->IsActive()) overlayText->SetText(DebugInformationString());
}

void UI_Debug::WatchForHold() {
    const Input& input = Input::Instance();
    const bool held =
        input.PointerIsDown() && input.PointerPosition().y >= holdAreaBottom * static_cast<float>(Screen::Height());
    // Lifting the pointer or leaving the area restarts the count, so the second must be unbroken.
    heldSeconds = held ? heldSeconds + Time::RealDelta() : 0.0f;
    if (heldSeconds >= holdSeconds) ToggleDebug();
}

void UI_Debug::SetOpenType(OpenType type) {
    openType = type;
    openTypeText->SetText(openTypeTexts.at(ToInt(type)));
    openButton->SetActive(type != OpenType::TouchHold);
    // A hidden button stays active and is merely transparent, whereas TouchHold deactivates it.
    openButton->Get<AlphaGroup>()->alpha = type == OpenType::Button ? 1.0f : 0.0f;
}

void UI_Debug::ToggleDebug() {
    // Without this reset, the old count would reopen the window soon after it was closed.
    heldSeconds = 0.0f;
    Toggle(*window);
}

void UI_Debug::ToggleDebugOverlay() { Toggle(*overlay); }
void UI_Debug::ToggleDebugButtons() { Toggle(*quickButtons); }

void UI_Debug::Open(Area area) {
    // Hides the main area only. Close the current area before opening another, or both stay
    // active.
    mainArea->SetActive(false);
    areas.at(area)->SetActive(true);
}

void UI_Debug::Close(Area area) {
    areas.at(area)->SetActive(false);
    mainArea->SetActive(true);
}

void UI_Debug::Refresh() {
    // Clears the old buttons first, so that repeated refreshes do not pile up duplicates.
    RemoveChildren(*animalButtons);
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    for (const int id : catalogue.GetAnimalIDs()) {
        const std::string name = LocManager::Instance()->Get(catalogue.GetAnimalName(id), LocLanguages::English);
        AddDebugAnimalButton(*animalButtons, name, id);
    }
    RemoveChildren(*saveButtons);
    for (const TestSave& save : testSaveGames) {
        AddDebugSaveButton(*saveButtons, save);
    }
}
