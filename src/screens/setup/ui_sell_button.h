#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

// Where a unit is dropped to sell it. It lights up under the finger.
class UI_SellButton final : public Component, public HoverHandler {
public:
    Ref<Node> highlight;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { leaving = StartRoutine(LeaveNextFrame()); }

private:
    void OnDisable() override;
    Routine LeaveNextFrame() const;
    void SetUnderFinger(bool under) const;

    RoutineHandle leaving;
};
