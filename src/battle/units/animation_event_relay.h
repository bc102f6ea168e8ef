#pragma once

#include <vector>

#include "engine/scene/component.h"

struct AnimationEvent;

// Turns the numbered "RelayEvent"s of the animator on its node into calls, and its "ChangeYear"s into the year
// counter's.
class AnimationEventRelay final : public Component {
public:
    // The numbers that a unit's clips raise.
    static constexpr int attackEvent = 0;
    static constexpr int perkEvent = 1;
    static constexpr int soundCueEvent = 2;

    void SubcribeToEvent(int index, const RefTarget* owner, Action callback);
    void RelayEvent(int index);
    void ChangeYear(const AnimationEvent& event);

    Event<int> onTriggered;  // For every number, before its own callbacks.

private:
    void OnCreate() override;

    std::vector<Event<>> eventRelays;
};
