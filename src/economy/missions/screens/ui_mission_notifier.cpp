#include "economy/missions/screens/ui_mission_notifier.h"

#include <cmath>

#include "battle/battle_manager.h"
#include "core/master_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/missions/screens/mission_text.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/input/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_list.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr float highestDrop = 8.0f;  // Canvas units from the top of the screen.
constexpr float dropStep = 16.0f;
constexpr float lookEvery = 0.1f;   // Real seconds, while a toast shows.
constexpr float glideRate = 14.0f;  // Of the way to its new place, per real second.
constexpr float faintestVisible = 0.02f;
// Kept clear around what is read or pressed.
constexpr float breathingRoom = 24.0f;

// Layers that only pass over the screen: the toasts themselves, the touch sparkle, flying coins and a carried unit.
bool PassesOver(const Canvas& canvas) {
    constexpr std::array passing{PanelID::DailyQuestProgress, PanelID::TouchEffects, PanelID::Flyouts};
    const Ref<Panel> panel = canvas.GetNode().FindAbove<Panel>();
    return panel && Includes(passing, panel->panelID);
}

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0.0f : rect.Size().x * rect.Size().y; }

// A text takes the ribbon, plate or pill that it sits on with it.
Rect WithFrame(const Widget& text, const Rect& area) {
    constexpr float framesAtMost = 3.0f;  // Times the text's area; more is a panel, not a frame.
    const Widget* frame = text.Parent();
    const Image* art = frame ? PartOf<Image>(frame->GetNode()) : nullptr;
    if (!art || !art->IsEnabled()) return area;
    const Rect framed = frame->ScreenRect();
    return AreaOf(framed) <= framesAtMost * AreaOf(area) ? framed : area;
}

// Where the player reads or presses something, in screen pixels.
std::vector<Rect> TakenAreas() {
    const Vec2 room(breathingRoom * Canvas::PixelsPerUnit());
    std::vector<Rect> areas;
    const WidgetList widgets;
    for (const WidgetList::Entry& entry : widgets.Uncovered()) {
        if (entry.color.a < faintestVisible || PassesOver(*entry.canvas)) continue;
        const Node& node = entry.widget->GetNode();
        const Label* label = PartOf<Label>(node);
        const PressHandler* control = PartOf<PressHandler>(node);
        const bool read = label && label->IsEnabled() && !label->Text().empty();
        const bool pressed = control && entry.touchable && control->AcceptsPress();
        if (!read && !pressed) continue;
        const Rect area = read ? WithFrame(*entry.widget, entry.VisibleArea()) : entry.VisibleArea();
        if (!area.IsEmpty()) areas.push_back({area.min - room, area.max + room});
    }
    return areas;
}

int Overlaps(const Rect& place, const std::vector<Rect>& areas) {
    return static_cast<int>(
        std::ranges::count_if(areas, [&place](const Rect& area) { return !place.Intersection(area).IsEmpty(); }));
}

// The toast's rectangle in screen pixels if it hung this far below the top.
Rect PlaceAt(const Rect& toast, float drop) {
    const float top = static_cast<float>(Screen::Height()) - drop * Canvas::PixelsPerUnit();
    return {{toast.min.x, top - toast.Size().y}, {toast.max.x, top}};
}

// A lesson has the player's whole attention, and speaks of the field and the counters as well as of what it points at:
// a toast waits until it is over.
bool ALessonIsShowing() {
    const Ref<UI_BattlefieldSetUp>& setUp = MasterManager::UIManager().battleFieldSetup;
    const bool buying =
        setUp && setUp->GetNode().IsActiveInHierarchy() && setUp->FtueActive() && !setUp->SeenBuyingFTUE();
    return buying || PanelManager::IsPanelEnabled(PanelID::MergeFtue);
}

}  // namespace

void UI_MissionNotifier::QueueProgressDisplay(const Mission& mission) {
    if (mission.notified || Includes(displayQueue, mission.missionID)) return;
    displayQueue.push_back(mission.missionID);
    if (!displayRoutine) displayRoutine = StartRoutine(Display());
}

void UI_MissionNotifier::DisableCurrent() {
    progressGO->SetActive(false);
    completeGO->SetActive(false);
}

Routine UI_MissionNotifier::Display() {
    while (!displayQueue.empty() || ShownToast()) {
        if (const Ref<Node> toast = ShownToast()) {
            if (Time::Real() >= nextLook) Place(*toast, true);
            Glide(*toast);
        } else if (!MasterManager::BattleManager().BattleInProgress() && !ALessonIsShowing()) {
            // The day may have turned while it waited.
            if (Mission* mission = MasterManager::MissionManager().FindMission(displayQueue.front())) Show(*mission);
            displayQueue.pop_front();
        }
        co_await NextFrame();
    }
}

void UI_MissionNotifier::Show(Mission& mission) {
    if (mission.Complete()) {
        completeGO->SetActive(true);
        DescribeMission(*completeDescription, mission);
        mission.notified = true;
        Audio::Play("UI_MissionComplete");
        Place(*completeGO, false);
    } else {
        progressGO->SetActive(true);
        DescribeMission(*progressDescription, mission);
        progressAmount->SetText(fmt::format("{}/{}", mission.progress, mission.goal));
        progressFill->SetValue(ShareDone(mission));
        Audio::Play("UI_MissionProgress");
        Place(*progressGO, false);
    }
}

Ref<Node> UI_MissionNotifier::ShownToast() const {
    if (progressGO->IsActive()) return progressGO;
    if (completeGO->IsActive()) return completeGO;
    return {};
}

void UI_MissionNotifier::Place(Node& toast, bool onlyIfInTheWay) {
    nextLook = Time::Real() + lookEvery;
    const Widget& widget = Widget::Of(toast);
    const Rect target = PlaceAt(widget.ScreenRect(), targetDrop);
    const std::vector<Rect> taken = TakenAreas();
    if (onlyIfInTheWay && Overlaps(target, taken) == 0) {
        proposedDrop.reset();
        return;
    }

    // The highest place that hides nothing, or failing that the one that hides least.
    const float lowest = Canvas::ScreenSize().y - widget.Size().y - highestDrop;
    float best = highestDrop;
    int bestOverlaps = std::numeric_limits<int>::max();
    for (float drop = highestDrop; drop <= lowest && bestOverlaps > 0; drop += dropStep) {
        const int overlaps = Overlaps(PlaceAt(target, drop), taken);
        if (overlaps < bestOverlaps) {
            best = drop;
            bestOverlaps = overlaps;
        }
    }
    if (!onlyIfInTheWay) {
        // A new toast drops in where it belongs.
        shownDrop = targetDrop = best;
        proposedDrop.reset();
        Widget::Of(toast).PinY(1.0f, -best);
        return;
    }
    // While the screen beneath is still coming or going, what is in the way changes from one look to the next: the
    // toast waits until two looks agree on its new place, and then glides there once.
    if (bestOverlaps >= Overlaps(target, taken) || proposedDrop != best) {
        proposedDrop = bestOverlaps < Overlaps(target, taken) ? std::optional(best) : std::nullopt;
        return;
    }
    targetDrop = best;
    proposedDrop.reset();
}

void UI_MissionNotifier::Glide(Node& toast) {
    if (shownDrop == targetDrop) return;
    const float step = std::min(1.0f, glideRate * Time::RealDelta());
    shownDrop = std::abs(targetDrop - shownDrop) < 1.0f ? targetDrop : std::lerp(shownDrop, targetDrop, step);
    Widget::Of(toast).PinY(1.0f, -shownDrop);
}
