#pragma once

#include "army/chest_types.h"
#include "engine/scene/component.h"

class Label;
class UILocLabelBase;

// The countdown in the dialog of a chest that is not ready yet.
class ChestPopupTimerHandler final : public Component {
public:
    static Ref<ChestPopupTimerHandler> Instance();

    Ref<UILocLabelBase> headerLabel;
    Ref<UILocLabelBase> adWatchButton;
    Ref<Label> text;

    // Once the dialog has its title, which says what chest it is about.
    void SetUp();
    void UpdateTimer();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    void ShowTime() const;

    ChestTypes type = ChestTypes::BasicChest;
    float time = 0.0f;
};
