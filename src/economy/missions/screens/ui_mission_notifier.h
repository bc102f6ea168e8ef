#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "economy/missions/missions.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Label;
class Slider;
class UILocLabelBase;
struct Mission;

// The toasts that tell of a mission's progress and completion, one at a time and never during a battle or a lesson. A
// toast drops in as high on the screen as it can without hiding anything that the player reads, presses or watches
// there: the counters, the screen's title, its buttons, what the guidance points at, the prize that the screen shows
// and the armies on the field. It keeps clear of the top of the picture, where a tall phone has its notch. Where no
// place is free it waits for the screen to change. When the screen beneath changes while it shows, it glides out of
// the new screen's way once that screen has settled, or leaves early if nothing is free.
class UI_MissionNotifier final : public Component {
public:
    // Each hides itself when its animation ends.
    Ref<Node> progressGO;
    Ref<Node> completeGO;
    Ref<Slider> progressFill;
    Ref<Label> progressAmount;
    Ref<UILocLabelBase> progressDescription;
    Ref<UILocLabelBase> completeDescription;

    void QueueProgressDisplay(const Mission& mission);
    void DisableCurrent();

private:
    Routine Display();
    // Over a toast that shows, or for the next one.
    void Look(const Ref<Node>& shown);
    void DropIn(const std::vector<Rect>& taken);
    // Fills in the toast that tells of the mission, and gives it.
    Node& Prepare(const Mission& mission);
    Ref<Node> ShownToast() const;
    void Leave(Node& toast);
    void Glide(Node& toast);

    std::deque<Missions> displayQueue;
    Missions shownMission{};
    RoutineHandle displayRoutine;
    float nextLook = 0.0f;  // Real seconds.
    // Canvas units below the top of the screen: where the toast is, and where it is going.
    float shownDrop = 0.0f;
    float targetDrop = 0.0f;
    bool leaving = false;               // Early, on its way out.
    std::optional<Missions> toldAgain;  // A toast that left before it was read, back in the queue.
    // What the player reads, presses or watches, in screen pixels, as the last look saw it.
    std::optional<std::vector<Rect>> takenAtLastLook;
};
