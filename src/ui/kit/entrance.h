#pragma once

#include "ui/kit/element.h"

class Animator;
class Widget;

namespace kit {

// Slides or pops its widget in and out in step with the "On" and "Off" states of the panel or popup above it.
class Entrance final : public Component {
public:
    Entry entry = Entry::Pop;
    float delay = 0.0f;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    float Arrival() const;

    Ref<Animator> leader;
    Ref<Widget> widget;
    float shown = 1.0f;
};

}  // namespace kit
