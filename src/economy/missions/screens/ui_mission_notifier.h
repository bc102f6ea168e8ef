#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "economy/missions/mission.h"
#include "economy/missions/missions.h"
#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Label;
class Slider;
class UILocLabelBase;

// The toasts that tell of a mission's progress and completion, one at a time and never during a battle or a lesson. A
// toast drops in as high on the screen as it can without hiding anything that the player reads, presses or watches
// there: the counters, the screen's title, its buttons, what the guidance points at, what the screen is for (a prize,
// the wheel, the trophy), the armies on the field and the figures behind the menu. It keeps clear of the top of the
// picture, where a tall phone has its notch. Where no place is free it waits for the screen to change. When the screen
// beneath changes while it shows, it glides out of the new screen's way once that screen has settled, or leaves early
// if nothing is free.
//
// Each toast tells what was so when the mission moved, whatever the day does while it waits, and its sound is heard
// once, as it first shows: one that left before it was read comes back silent, once the screen has settled.
class UI_MissionNotifier final : public Component {
public:
    // Each hides itself when its animation ends.
    Ref<Node> progressGO;
    Ref<Node> completeGO;
    Ref<Slider> progressFill;
    Ref<Label> progressAmount;
    Ref<UILocLabelBase> progressDescription;
    Ref<UILocLabelBase> completeDescription;

    // A completion is noted on the mission at once, so that it is told only once.
    // The day is the end of the day that the mission belongs to.
    void QueueProgressDisplay(Mission& mission, DateTime day);
    void DisableCurrent();

private:
    struct Notice {
        Mission mission;          // As it stood when it moved.
        DateTime day;             // The end of its mission's day.
        bool heard = false;       // Its sound has played.
        bool afterACalm = false;  // It has had to wait for a screen that changed, or to leave.

        // Of the same mission.
        bool Tells(const Notice& other) const;
    };

    // A newer word of a mission takes the place of its progress that waits.
    void Enqueue(Notice notice, bool first);
    Routine Display();
    // Over a toast that shows, or for the next one.
    void Look(const Ref<Node>& shown);
    void DropIn(const std::vector<Rect>& taken);
    void Arrive();
    // Fills in the toast that tells of the mission, and gives it.
    Node& Prepare(const Mission& mission);
    Ref<Node> ShownToast() const;
    void Leave(Node& toast);
    // Back in the queue, if it was hardly read.
    void TellAgainLater(Node& toast);
    void Glide(Node& toast);

    std::deque<Notice> displayQueue;
    Notice shown;
    std::optional<Notice> arriving;  // In the frame after it found its place.
    RoutineHandle displayRoutine;
    float nextLook = 0.0f;    // Real seconds.
    float stillSince = 0.0f;  // Real seconds: when the screen was last seen to change.
    bool touchedSinceLook = false;
    // Canvas units below the top of the screen: where the toast is, and where it is going.
    float shownDrop = 0.0f;
    float targetDrop = 0.0f;
    bool leaving = false;  // Early, on its way out.
    // What the player reads, presses or watches, in screen pixels, as the last look saw it.
    std::optional<std::vector<Rect>> takenAtLastLook;
};
