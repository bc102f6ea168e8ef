#pragma once

#include <deque>

#include "economy/missions/missions.h"
#include "engine/scene/component.h"

class Label;
class Slider;
class UILocLabelBase;
struct Mission;

// The toasts that tell of a mission's progress and completion, one at a time and never during a battle. A toast drops
// in as high on the screen as it can without hiding anything that the player reads or presses there: the counters, the
// screen's title, its buttons and what the guidance points at. When the screen beneath changes while it shows, it moves
// out of the new screen's way.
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
    void Show(Mission& mission);
    Ref<Node> ShownToast() const;
    void Place(Node& toast, bool onlyIfInTheWay);

    std::deque<Missions> displayQueue;
    RoutineHandle displayRoutine;
    float nextLook = 0.0f;  // Real seconds.
};
