#pragma once

#include <deque>
#include <optional>

#include "economy/missions/missions.h"
#include "engine/scene/component.h"

class Label;
class Slider;
class UILocLabelBase;
struct Mission;

// The toasts that tell of a mission's progress and completion, one at a time and never during a battle or a lesson. A
// toast drops in as high on the screen as it can without hiding anything that the player reads or presses there: the
// counters, the screen's title, its buttons and what the guidance points at. When the screen beneath changes while it
// shows, it glides out of the new screen's way once that screen has settled.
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
    void Glide(Node& toast);

    std::deque<Missions> displayQueue;
    RoutineHandle displayRoutine;
    float nextLook = 0.0f;  // Real seconds.
    // Canvas units below the top of the screen: where the toast is, where it is going, and where the last look would
    // have sent it.
    float shownDrop = 0.0f;
    float targetDrop = 0.0f;
    std::optional<float> proposedDrop;
};
