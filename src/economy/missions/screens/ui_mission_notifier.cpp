#include "economy/missions/screens/ui_mission_notifier.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "army/areas/area_manager.h"
#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/missions/screens/mission_text.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_list.h"
#include "screens/diorama/menu_diorama.h"
#include "screens/diorama/menu_toy_container.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/watched.h"

namespace {

// A tall phone's notch or camera may take the top of the picture: a toast hangs at least this share of the picture's
// height below it, and as far above its bottom.
constexpr float notchShare = 0.03f;
constexpr float swellReach = 2.0f;  // Canvas units above where it hangs that a toast reaches as it swells in.
constexpr float dropStep = 16.0f;   // Canvas units.
constexpr float lookEvery = 0.1f;   // Real seconds, while a toast shows or waits.
constexpr float glideRate = 14.0f;  // Of the way to its new place, per real second.
constexpr float faintestVisible = 0.02f;
// A screen or a shade this opaque over the whole picture takes the player's eye off the field behind it.
constexpr float fieldHidingOpacity = 0.25f;
// Kept clear around what is read, pressed or watched, when a toast picks its place.
constexpr float breathingRoom = 24.0f;
// How far, in canvas units, anything taken may move between two looks at a screen that holds still: a bob or a pulse.
constexpr float stillnessGive = 12.0f;
// Shares of the toasts' clip, "Toast": before the first a toast has hardly been read, and from the second a toast that
// leaves early fades out, from half its opacity, since what it would hide is already coming.
constexpr float hardlyRead = 0.5f;
constexpr float hurriedWayOut = 0.96f;
// Real seconds that a screen holds still, untouched, before a toast that had to leave comes back: a player tapping
// through a reveal changes it more often than that, and the toast waits for the end rather than come and go between
// the taps.
constexpr float settlingTime = 0.5f;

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

bool FillsTheScreen(const Rect& area) { return glm::round(area.Size()) == Vec2(Screen::Size()); }

// On the battle set-up the player looks at the armies on the field, and on the main menu at the figures of its scene; a
// screen laid over the whole scene, such as a new card or the end of a round, has their eye instead.
bool SceneInPlainView(const WidgetList& widgets, MenuAreas scene) {
    if (MasterManager::AreaManager().CurrentMenuArea() != scene) return false;
    return std::ranges::none_of(widgets.Uncovered(), [](const WidgetList::Entry& entry) {
        const Image* image = PartOf<Image>(entry.widget->GetNode());
        return image && image->IsEnabled() && image->FillsItsRectangle() && !PassesOver(*entry.canvas) &&
               entry.color.a * image->color.a >= fieldHidingOpacity && FillsTheScreen(entry.VisibleArea());
    });
}

void AddSeenAreas(std::vector<Rect>& areas, const std::vector<Ref<Unit>>& bodies, const Camera& camera) {
    for (const Ref<Unit>& body : bodies) {
        const Rect area = body->SeenArea(camera);
        if (!area.IsEmpty()) areas.push_back(area);
    }
}

std::vector<Rect> ArmiesOnTheField() {
    const Camera& camera = MasterManager::AreaManager().GetCamera(MenuAreas::GameArea);
    std::vector<Rect> areas;
    for (const bool player : {true, false}) {
        AddSeenAreas(areas, MasterManager::BattleManager().GetFriendlies(player), camera);
    }
    return areas;
}

// The player's best units behind the main menu, and the idle chest that they stand round.
std::vector<Rect> FiguresOnTheMenu() {
    const AreaManager& scenery = MasterManager::AreaManager();
    const EnvironmentAreaContainer* era = scenery.CurrentEnvironmentArea();
    std::vector<Rect> areas;
    if (!era || !era->diorama || !era->diorama->GetNode().IsActiveInHierarchy()) return areas;
    const Camera& camera = scenery.GetCamera(MenuAreas::Menu);
    for (const Ref<MenuToyContainer>& spot : era->diorama->menuToyContainers) {
        if (spot) AddSeenAreas(areas, spot->Figures(), camera);
    }
    if (const Ref<Animator>& chest = era->diorama->chestAnimator) {
        for (const Ref<ModelRenderer>& part : chest->GetNode().FindAllBelow<ModelRenderer>()) {
            if (const Rect area = part->SeenArea(camera); !area.IsEmpty()) areas.push_back(area);
        }
    }
    return areas;
}

// Where the player reads, presses or watches something, in screen pixels: texts with their frames, controls, the
// prize that a screen shows, the armies on the field and the figures behind the menu.
std::vector<Rect> TakenAreas() {
    const WidgetList widgets;
    std::vector<Rect> areas;
    if (SceneInPlainView(widgets, MenuAreas::GameArea)) areas = ArmiesOnTheField();
    if (SceneInPlainView(widgets, MenuAreas::Menu)) areas = FiguresOnTheMenu();
    for (const WidgetList::Entry& entry : widgets.Uncovered()) {
        if (entry.color.a < faintestVisible || PassesOver(*entry.canvas)) continue;
        const Node& node = entry.widget->GetNode();
        const Label* label = PartOf<Label>(node);
        const PressHandler* control = PartOf<PressHandler>(node);
        const bool read = label && label->IsEnabled() && !label->Text().empty();
        // A tap anywhere on the screen is no control that a toast could hide.
        const bool pressed =
            control && entry.touchable && control->AcceptsPress() && !FillsTheScreen(entry.VisibleArea());
        if (!read && !pressed && !node.FindAbove<Watched>()) continue;
        const Rect area = read ? WithFrame(*entry.widget, entry.VisibleArea()) : entry.VisibleArea();
        if (!area.IsEmpty()) areas.push_back(area);
    }
    return areas;
}

bool Covers(const Rect& place, const std::vector<Rect>& areas) {
    return std::ranges::any_of(areas, [&place](const Rect& area) { return !place.Intersection(area).IsEmpty(); });
}

float HighestDrop() { return notchShare * Canvas::ScreenSize().y + swellReach; }

// The toast's rectangle at its full size, in screen pixels, if it hung this far below the top.
Rect PlaceAt(const Widget& toast, float drop) {
    const Vec2 size = toast.Size() * Canvas::PixelsPerUnit();
    const float middle = toast.ScreenRect().Centre().x;
    const float top = static_cast<float>(Screen::Height()) - drop * Canvas::PixelsPerUnit();
    return {{middle - size.x * 0.5f, top - size.y}, {middle + size.x * 0.5f, top}};
}

// The highest place that keeps some room from everything taken, if there is one.
std::optional<float> FreeDrop(const Widget& toast, const std::vector<Rect>& taken) {
    const Vec2 room(breathingRoom * Canvas::PixelsPerUnit());
    const float lowest = Canvas::ScreenSize().y - toast.Size().y - HighestDrop();
    for (float drop = HighestDrop(); drop <= lowest; drop += dropStep) {
        const Rect place = PlaceAt(toast, drop);
        if (!Covers({place.min - room, place.max + room}, taken)) return drop;
    }
    return std::nullopt;
}

// Whether what is taken lies where it lay at the last look, give or take a little.
bool HeldStill(const std::vector<Rect>& before, const std::vector<Rect>& now) {
    const float give = stillnessGive * Canvas::PixelsPerUnit();
    const auto near = [give](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2(give))) &&
               glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2(give)));
    };
    return std::ranges::equal(before, now, near);
}

// Opening or closing.
bool AScreenIsMoving() {
    return std::ranges::any_of(EnumValues<PanelID>(), [](PanelID panel) {
        return PanelManager::IsPanelEnabling(panel) || PanelManager::IsPanelDisabling(panel);
    });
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

void UI_MissionNotifier::QueueProgressDisplay(Mission& mission, DateTime day) {
    if (mission.notified) return;
    if (mission.Complete()) mission.notified = true;
    Enqueue({.mission = mission, .day = day}, false);
    if (displayRoutine) return;
    takenAtLastLook.reset();
    touchedSinceLook = false;
    displayRoutine = StartRoutine(Display());
}

// A day counts each kind towards one of its missions only, so a word of a mission is known by its kind and its day: the
// next day's mission of that kind is another mission, and its word takes nobody's place.
bool UI_MissionNotifier::Notice::Tells(const Notice& other) const {
    return mission.missionID == other.mission.missionID && day == other.day;
}

// A completion is never dropped: it takes the place of the progress that waits. A toast that comes back is older than
// any word of its mission that waits, and that word waits as the toast would have, for the screen to settle, or it
// would show between the taps of a player going through a reveal.
void UI_MissionNotifier::Enqueue(Notice notice, bool first) {
    const auto waiting = std::ranges::find_if(
        displayQueue, [&notice](const Notice& queued) { return queued.Tells(notice) && !queued.mission.Complete(); });
    if (first) {
        notice.afterACalm = true;
        const auto newer =
            std::ranges::find_if(displayQueue, [&notice](const Notice& queued) { return queued.Tells(notice); });
        if (newer != displayQueue.end() && !notice.mission.Complete()) {
            newer->afterACalm = true;
        } else {
            displayQueue.push_front(std::move(notice));
        }
    } else if (waiting != displayQueue.end()) {
        notice.afterACalm = waiting->afterACalm;
        *waiting = std::move(notice);
    } else {
        displayQueue.push_back(std::move(notice));
    }
}

void UI_MissionNotifier::DisableCurrent() {
    if (const Ref<Node> toast = ShownToast(); toast && !leaving) TellAgainLater(*toast);
    if (arriving) Enqueue(*std::exchange(arriving, std::nullopt), true);
    progressGO->SetActive(false);
    completeGO->SetActive(false);
}

Routine UI_MissionNotifier::Display() {
    while (!displayQueue.empty() || arriving || ShownToast()) {
        const Ref<Node> toast = ShownToast();
        if (arriving) {
            Arrive();
        } else if (!toast && (MasterManager::BattleManager().BattleInProgress() || ALessonIsShowing())) {
            takenAtLastLook.reset();
        } else if (!(toast && leaving) && (Time::Real() >= nextLook || (toast && AScreenIsMoving()))) {
            // Over a screen that opens or closes, it looks every frame, so as to be gone before it hides what comes.
            Look(toast);
        }
        if (toast) Glide(*toast);
        co_await NextFrame();
        touchedSinceLook = touchedSinceLook || Input::Instance().TouchCount() > 0;
    }
}

// While the screen beneath is opening, closing or moving its pieces, what is in the way changes from one frame to the
// next: a toast drops in or moves aside only on a screen that has held still since the last look, or it would be pushed
// about. The first look has nothing to go by, and a toast reported on a screen at rest drops in at once. A toast that
// shows leaves early, rather than hide what came under it, unless a still screen has a place free for it.
void UI_MissionNotifier::Look(const Ref<Node>& shown) {
    nextLook = Time::Real() + lookEvery;
    const std::vector<Rect> taken = TakenAreas();
    // A finger on the screen is about to change it.
    const bool still = !AScreenIsMoving() && !std::exchange(touchedSinceLook, false) &&
                       (!takenAtLastLook || HeldStill(*takenAtLastLook, taken));
    if (!still) stillSince = Time::Real();
    takenAtLastLook = taken;
    if (!shown) {
        if (still) DropIn(taken);
        return;
    }
    // The room is kept only in picking a place: a toast that hangs where it is moves once something comes under it,
    // not as soon as something comes near, or a bobbing prize would shake it loose.
    const Widget& widget = Widget::Of(*shown);
    if (!Covers(PlaceAt(widget, targetDrop), taken)) return;
    if (const std::optional<float> drop = still ? FreeDrop(widget, taken) : std::nullopt) {
        targetDrop = *drop;
    } else {
        Leave(*shown);
    }
}

// Early, the way that it would have left in the end.
void UI_MissionNotifier::Leave(Node& toast) {
    TellAgainLater(toast);
    leaving = true;
    toast.Get<Animator>()->Play("Toast", 0, hurriedWayOut);
}

// A toast that was hardly read, because the screen changed as it came, is shown again when there is a place for it.
void UI_MissionNotifier::TellAgainLater(Node& toast) {
    if (toast.Get<Animator>()->Played() < hardlyRead) Enqueue(shown, true);
}

// A toast drops in only where it hides nothing. Where no place is free it waits, first in the queue, for the screen to
// change. One that has had to wait, or to leave, comes back only once the player has stopped tapping and the screen has
// settled.
void UI_MissionNotifier::DropIn(const std::vector<Rect>& taken) {
    if (displayQueue.front().afterACalm && Time::Real() - stillSince < settlingTime) return;
    Node& toast = Prepare(displayQueue.front().mission);
    const std::optional<float> drop = FreeDrop(Widget::Of(toast), taken);
    if (!drop) return;
    arriving = std::move(displayQueue.front());
    displayQueue.pop_front();
    shownDrop = targetDrop = *drop;
}

// The frame after the toast picked its place: what moved the mission, such as the tap on a chest, may have gone on to
// open another screen in that frame, and then the toast waits for it rather than show for a moment on the old one.
void UI_MissionNotifier::Arrive() {
    Notice notice = *std::exchange(arriving, std::nullopt);
    if (AScreenIsMoving()) {
        stillSince = Time::Real();
        Enqueue(std::move(notice), true);
        return;
    }
    shown = std::move(notice);
    Node& toast = Prepare(shown.mission);
    toast.SetActive(true);
    leaving = false;
    Widget::Of(toast).PinY(1.0f, -shownDrop);
    if (std::exchange(shown.heard, true)) return;
    Audio::Play(shown.mission.Complete() ? "UI_MissionComplete" : "UI_MissionProgress");
}

Node& UI_MissionNotifier::Prepare(const Mission& mission) {
    if (mission.Complete()) {
        DescribeMission(*completeDescription, mission);
        return *completeGO;
    }
    DescribeMission(*progressDescription, mission);
    progressAmount->SetText(fmt::format("{}/{}", mission.progress, mission.goal));
    progressFill->SetValue(ShareDone(mission));
    return *progressGO;
}

Ref<Node> UI_MissionNotifier::ShownToast() const {
    if (progressGO->IsActive()) return progressGO;
    if (completeGO->IsActive()) return completeGO;
    return {};
}

void UI_MissionNotifier::Glide(Node& toast) {
    if (shownDrop == targetDrop) return;
    const float step = std::min(1.0f, glideRate * Time::RealDelta());
    shownDrop = std::abs(targetDrop - shownDrop) < 1.0f ? targetDrop : std::lerp(shownDrop, targetDrop, step);
    Widget::Of(toast).PinY(1.0f, -shownDrop);
}
