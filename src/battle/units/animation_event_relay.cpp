/*
 * Passes animation events on to callbacks subscribed by number. Creation hooks into the animator
 * on the same node, so that has to exist by then. A "RelayEvent" goes to the callbacks at its
 * number, a "ChangeYear" goes to the year counter if there is one, and other names are ignored.
 */
#include "battle/units/animation_event_relay.h"

#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "screens/battle/ui_year_counter.h"
#include "ui/ui_manager.h"

void AnimationEventRelay::OnCreate() {
    GetNode().Get<Animator>()->eventRaised.Subscribe(this, [this](const AnimationEvent& event) {
        if (event.name == "RelayEvent") RelayEvent(event.number);
        if (event.name == "ChangeYear") ChangeYear(event);
    });
}

void AnimationEventRelay::SubcribeToEvent(int index, const RefTarget* owner, Action callback) {
    // Slots are made as needed: subscribing to 2 on an empty list also makes 0 and 1, which have
    // no callbacks yet.
    if (index >= Count(eventRelays)) eventRelays.resize(index + 1);
    eventRelays.at(index).Subscribe(owner, std::move(callback));
}

void AnimationEventRelay::RelayEvent(int index) {
    onTriggered(index);
    // A number above the highest subscribed one ends here, though onTriggered has already been
    // told of it.
    if (!HasIndex(eventRelays, index)) return Log::Warning("Event Relay index [{}] out of range!", index);
    eventRelays[index]();
}

void AnimationEventRelay::ChangeYear(const AnimationEvent& event) {
    if (const auto counter = MasterManager::UIManager().yearCounter) counter->ChangeYear(event.number, event.amount);
}
