#pragma once

#include <deque>

#include "economy/missions/missions.h"
#include "engine/scene/component.h"

class Label;
class Slider;
class UILocLabelBase;
struct Mission;

// The toasts that tell of a mission's progress and completion, one at a time and never during a battle.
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

    std::deque<Missions> displayQueue;
    RoutineHandle displayRoutine;
};
